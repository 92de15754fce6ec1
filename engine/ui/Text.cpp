#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/SdlColor.h"
#include "engine/ui/Fonts.h"

namespace engine {

struct Text::Cache {
  std::string text;
  int pixelSize = 0, pixelOutline = 0, wrapWidth = 0;
  bool bold = false;
  Color letterColor;
  Color outlineColor;
  TextAlignment alignment = TextAlignment::Center;
  std::unique_ptr<OwnedTexture> picture;
  float lineEnd = 0;  // where the last letter of a one-line text ends, from the picture's left
  // Rendered while there was no renderer yet (the window still opening): a texture at the next draw.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels{nullptr, SDL_FreeSurface};

  // Compares the opaque colour, so a change of alpha alone keeps the picture, while a change of r,
  // g or b renders it again.
  bool Matches(const Text& t, int size, int outline, int wrap) const {
    return text == t.text && pixelSize == size && pixelOutline == outline && wrapWidth == wrap && bold == t.bold &&
           letterColor == t.OpaqueColor() && outlineColor == t.outlineColor && alignment == t.alignment;
  }
};

namespace {
SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, SDL_Color color, int wrap, TextAlignment align) {
  TTF_SetFontWrappedAlign(font, align == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(wrap));
}

// A wrapped picture is as wide as its widest line, each line placed by the alignment; a text of one
// line ends where its own width, so placed, ends.
float LineEnd(TTF_Font* font, const std::string& text, int pictureWidth, TextAlignment align) {
  int width = 0, height = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return static_cast<float>(pictureWidth);
  width = std::min(width, pictureWidth);
  const float w = static_cast<float>(width), whole = static_cast<float>(pictureWidth);
  return align == TextAlignment::Left ? w : align == TextAlignment::Right ? whole : (whole + w) * 0.5f;
}
}  // namespace

const OwnedTexture* Text::Picture(DrawContext& context, int pixelSize, int pixelOutline, int wrapWidth) const {
  if (cache_ && cache_->Matches(*this, pixelSize, pixelOutline, wrapWidth)) {
    if (cache_->pixels && context.Sdl())
      cache_->picture = TakeSurfaceAsTexture(context.Sdl(), cache_->pixels.release());
    return cache_->picture.get();
  }
  if (!context.MayRenderText()) return nullptr;
  // A fresh cache rather than a changed one: a copy made by instantiation may share the old one.
  cache_ = std::make_shared<Cache>(
      Cache{text, pixelSize, pixelOutline, wrapWidth, bold, OpaqueColor(), outlineColor, alignment});
  Cache& c = *cache_;
  TTF_Font* font = GameFont(pixelSize, bold);
  if (!font || text.empty()) return nullptr;
  ++renderCount_;
  SDL_Surface* letters = RenderLines(font, text, ToSdlColor(c.letterColor), wrapWidth, alignment);
  if (!letters) return nullptr;
  c.lineEnd = LineEnd(font, text, letters->w, alignment) + static_cast<float>(pixelOutline);
  SDL_Surface* result = letters;
  if (pixelOutline > 0) {
    TTF_SetFontOutline(font, pixelOutline);
    SDL_Surface* outlineSurface =
        RenderLines(font, text, ToSdlColor(outlineColor), wrapWidth + 2 * pixelOutline, alignment);
    TTF_SetFontOutline(font, 0);
    if (outlineSurface) {
      SDL_SetSurfaceBlendMode(letters, SDL_BLENDMODE_BLEND);
      SDL_Rect at{pixelOutline, pixelOutline, letters->w, letters->h};
      SDL_BlitSurface(letters, nullptr, outlineSurface, &at);
      SDL_FreeSurface(letters);
      result = outlineSurface;
    }
  }
  if (!context.Sdl()) {
    c.pixels.reset(result);
    return nullptr;
  }
  c.picture = TakeSurfaceAsTexture(context.Sdl(), result);
  return c.picture.get();
}

const MethodTableBase* Text::Methods() const {
  static const MethodTable<Text> methods{{"SetText", &Text::SetText}};
  return &methods;
}

void Text::DrawUi(DrawContext& context, const UiPlacement& placement) const {
  float scale = placement.PixelScale();
  // Sizes are clamped so a huge scale or canvas cannot ask the font for absurd pictures.
  auto pixels = [](float value, float least, float most) {
    return static_cast<int>(std::lround(std::clamp(value, least, most)));
  };
  int pixelSize = pixels(fontSize * scale, 1, 1000);
  int pixelOutline = pixels(outline * scale, 0, 100);
  int wrap = pixels((placement.max.x - placement.min.x) * scale, 1, 16384);
  const OwnedTexture* picture = Picture(context, pixelSize, pixelOutline, wrap);
  Vec2 c = placement.PixelCenter();
  if (!picture) {
    if (caret && text.empty()) DrawCaret(context, c.x, c.y, static_cast<float>(pixelSize));
    return;
  }
  float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
  float halfWidth = (placement.max.x - placement.min.x) * scale * 0.5f;
  float x = alignment == TextAlignment::Left    ? c.x - halfWidth
            : alignment == TextAlignment::Right ? c.x + halfWidth - w
                                                : c.x - w * 0.5f;
  // The picture carries the colours; only the alpha is applied when drawn, so fades cost nothing.
  context.DrawTexturePixels(picture->texture, {x, c.y - h * 0.5f, w, h}, placement.AngleDegrees(), {1, 1, 1, color.a});
  if (caret) DrawCaret(context, x + cache_->lineEnd + pixelSize * 0.08f, c.y, static_cast<float>(pixelSize));
}

void Text::DrawCaret(DrawContext& context, float left, float middle, float pixelSize) const {
  const float width = std::max(2.0f, pixelSize * 0.08f), height = pixelSize * 0.9f;
  context.FillRectPixels({left, middle - height * 0.5f, width, height}, {color.r, color.g, color.b, color.a * 0.55f});
}

}  // namespace engine
