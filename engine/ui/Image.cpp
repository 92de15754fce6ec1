/*
 * Draws a sprite or a plain rectangle, centred on the element's placement and sized in pixels.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/DrawContext.h"

namespace engine {

void Image::DrawUi(DrawContext& context, const UiPlacement& placement) const {
  float scale = placement.PixelScale();
  float w = (placement.max.x - placement.min.x) * scale, h = (placement.max.y - placement.min.y) * scale;
  if (sprite && preserveAspect) {
    // The smaller ratio fits both sides: a 200x100 sprite in a 100x100 rectangle gets min(0.5, 1)
    // = 0.5 and is drawn 100x50.
    float fit = std::min(w / sprite->PixelWidth(), h / sprite->PixelHeight());
    w = sprite->PixelWidth() * fit;
    h = sprite->PixelHeight() * fit;
  }
  Vec2 c = placement.PixelCenter();
  PixelRect rect{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
  if (sprite) context.DrawSpritePixels(*sprite, rect, placement.AngleDegrees(), color);
  else context.FillRectPixels(rect, color);
}

}  // namespace engine
