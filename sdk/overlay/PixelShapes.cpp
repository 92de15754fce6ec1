#include "sdk/overlay/PixelShapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/SdlColor.h"

namespace sdk::pixel_shapes {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;


// A fan from `hub` around an outline that every ray from the hub crosses once. For small shapes:
// the software rasteriser walks each triangle's bounding box.
void FillFan(engine::DrawContext& context, engine::Vec2 hub, const std::vector<engine::Vec2>& outline,
             engine::Color color) {
  if (color.a <= 0 || outline.size() < 3) return;
  SDL_Color c = engine::ToSdlColor(color);
  std::vector<SDL_Vertex> vertices{{{hub.x, hub.y}, c, {0, 0}}};
  std::vector<int> indices;
  int n = static_cast<int>(outline.size());
  for (int i = 0; i < n; ++i) {
    vertices.push_back({{outline[i].x, outline[i].y}, c, {0, 0}});
    indices.insert(indices.end(), {0, i + 1, (i + 1) % n + 1});
  }
  context.FillGeometryPixels(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                             static_cast<int>(indices.size()), color);
}

// Round shapes as one-pixel rows: cheap on every renderer, and each pixel is filled once.
void FillRows(engine::DrawContext& context, const std::vector<SDL_FRect>& rows, engine::Color color) {
  if (color.a <= 0 || rows.empty()) return;
  context.FillRectsPixels(rows.data(), static_cast<int>(rows.size()), color);
}

// How far a circle of `radius` falls short of its bounding square, `dy` from its centre row.
float CornerInset(float radius, float dy) {
  return radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy));
}
}  // namespace

void FillCircle(engine::DrawContext& context, engine::Vec2 center, float radius, engine::Color color) {
  std::vector<SDL_FRect> rows;
  for (float y = std::floor(center.y - radius); y < center.y + radius; ++y) {
    float dy = y + 0.5f - center.y;
    float half = radius - CornerInset(radius, dy);
    if (half > 0) rows.push_back({center.x - half, y, 2 * half, 1});
  }
  FillRows(context, rows, color);
}

void FillRoundedRect(engine::DrawContext& context, const engine::PixelRect& r, float radius, engine::Color color) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
  // Whole rows, so the corner rows and the straight middle meet without a seam.
  float top = std::round(r.y), bottom = std::round(r.y + r.h);
  float straightTop = std::ceil(top + radius), straightBottom = std::floor(bottom - radius);
  std::vector<SDL_FRect> rows;
  auto cornerRow = [&](float y, float dy) {
    float inset = CornerInset(radius, dy);
    rows.push_back({r.x + inset, y, r.w - 2 * inset, 1});
  };
  for (float y = top; y < straightTop; ++y) cornerRow(y, top + radius - (y + 0.5f));
  if (straightBottom > straightTop) rows.push_back({r.x, straightTop, r.w, straightBottom - straightTop});
  for (float y = std::max(straightBottom, straightTop); y < bottom; ++y) cornerRow(y, y + 0.5f - (bottom - radius));
  FillRows(context, rows, color);
}

void FillStar(engine::DrawContext& context, engine::Vec2 center, float outerRadius, float innerRadius,
              engine::Color color) {
  std::vector<engine::Vec2> outline;
  for (int i = 0; i < 10; ++i) {
    float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    float radius = i % 2 == 0 ? outerRadius : innerRadius;
    outline.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
  FillFan(context, center, outline, color);
}

void FillBar(engine::DrawContext& context, engine::Vec2 a, engine::Vec2 b, float thickness, engine::Color color) {
  engine::Vec2 along = b - a;
  float length = along.Length();
  if (length <= 0) return;
  engine::Vec2 side = engine::Vec2{-along.y, along.x} * (thickness * 0.5f / length);
  FillFan(context, (a + b) * 0.5f, {a + side, b + side, b - side, a - side}, color);
}

}  // namespace sdk::pixel_shapes
