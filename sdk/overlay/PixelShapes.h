#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/CameraView.h"

namespace engine {
class DrawContext;
}

namespace sdk {

// Flat filled shapes in output pixels, for the placeholders the house network draws.
namespace pixel_shapes {

void FillCircle(engine::DrawContext& context, engine::Vec2 center, float radius, engine::Color color);
void FillRoundedRect(engine::DrawContext& context, const engine::PixelRect& rect, float radius, engine::Color color);
void FillStar(engine::DrawContext& context, engine::Vec2 center, float outerRadius, float innerRadius,
              engine::Color color);
// A straight stroke with square ends from `a` to `b`.
void FillBar(engine::DrawContext& context, engine::Vec2 a, engine::Vec2 b, float thickness, engine::Color color);

}  // namespace pixel_shapes

}  // namespace sdk
