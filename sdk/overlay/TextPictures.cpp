/*
 * Turns strings into textures through SDL_ttf and keeps them in a map, so drawing the same words
 * again costs a lookup instead of a new rendering.
 */
#include "sdk/overlay/TextPictures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SdlColor.h"
#include "engine/ui/Fonts.h"

namespace sdk {

const engine::OwnedTexture* TextPictures::Get(SDL_Renderer* renderer, const std::string& text, int pixelSize, bool bold,
                                              engine::Color color) {
  SDL_Color c = engine::ToSdlColor(color);
  Key key{text, pixelSize, bold, static_cast<uint32_t>(c.r << 24 | c.g << 16 | c.b << 8 | c.a)};
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second.get();
  // The entry is made before the font is opened, so a failure or an empty text is remembered as
  // null and not tried again until Clear.
  std::unique_ptr<engine::OwnedTexture>& picture = pictures_[key];
  TTF_Font* font = engine::GameFont(std::max(1, pixelSize), bold);
  if (!font || text.empty()) return nullptr;
  picture = engine::TakeSurfaceAsTexture(renderer, TTF_RenderUTF8_Blended(font, text.c_str(), c));
  return picture.get();
}

void TextPictures::Draw(engine::DrawContext& context, const std::string& text, int pixelSize, bool bold,
                        engine::Color color, engine::Vec2 at, float alignX) {
  const engine::OwnedTexture* picture = Get(context.Sdl(), text, pixelSize, bold, color);
  if (!picture) return;
  float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
  // A picture 200 wide at x 500 starts at 400 with alignX 0.5. White, because the letters already
  // carry their colour.
  context.DrawTexturePixels(picture->texture, {at.x - w * alignX, at.y - h * 0.5f, w, h}, 0, engine::Color::White());
}

}  // namespace sdk
