#include "sdk/overlay/TextPictures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Fonts.h"

namespace sdk {

namespace {
Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

const engine::OwnedTexture* TextPictures::Get(SDL_Renderer* renderer, const std::string& text, int pixelSize, bool bold,
                                              engine::Color color) {
  SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  Key key{text, pixelSize, bold, static_cast<uint32_t>(c.r << 24 | c.g << 16 | c.b << 8 | c.a)};
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second.get();
  std::unique_ptr<engine::OwnedTexture>& picture = pictures_[key];
  TTF_Font* font = engine::GameFont(std::max(1, pixelSize), bold);
  if (!font || text.empty()) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), c);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  picture = std::make_unique<engine::OwnedTexture>(texture, w, h);
  return picture.get();
}

void TextPictures::Draw(engine::DrawContext& context, const std::string& text, int pixelSize, bool bold,
                        engine::Color color, engine::Vec2 at, float alignX) {
  const engine::OwnedTexture* picture = Get(context.Sdl(), text, pixelSize, bold, color);
  if (!picture) return;
  float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
  context.DrawTexturePixels(picture->texture, {at.x - w * alignX, at.y - h * 0.5f, w, h}, 0, engine::Color::White());
}

}  // namespace sdk
