/*
 * Works out a sprite's size, bounds and visibility, and hands the drawing to the DrawContext with
 * the same transform, size and pivot that the bounds use.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"

namespace engine {

Vec2 SpriteRenderer::DrawnSize() const {
  if (customSize) return size;
  return sprite ? sprite->WorldSize() : Vec2{};
}

void SpriteRenderer::SetSize(Vec2 worldSize) {
  customSize = true;
  size = worldSize;
}

Bounds SpriteRenderer::WorldBounds() const {
  Affine2 world = gameObject().transform.LocalToWorld();
  Vec2 s = DrawnSize();
  // The pivot lies on the object's origin: a centred 2 by 1 picture runs from (-1, -0.5) to (1,
  // 0.5).
  Vec2 lo{-pivot.x * s.x, -pivot.y * s.y}, hi{(1 - pivot.x) * s.x, (1 - pivot.y) * s.y};
  Vec2 corners[4] = {world.Apply(lo), world.Apply({hi.x, lo.y}), world.Apply(hi), world.Apply({lo.x, hi.y})};
  Bounds b{corners[0], corners[0]};
  for (const Vec2& c : corners) {
    b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
    b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
  }
  return b;
}

bool SpriteRenderer::IsVisible() const { return enabled && sprite && FinalColor().a > 0; }

// Needs a sprite, which IsVisible checks for and this does not.
void SpriteRenderer::Draw(DrawContext& context) const {
  context.DrawSprite(*sprite, gameObject().transform.LocalToWorld(), DrawnSize(), pivot, FinalColor(),
                     textureOffset, flipX);
}

}  // namespace engine
