/*
 * Computes the world rectangle of a box area, which pointer hits and trigger overlaps are tested
 * against.
 */
#include "engine/physics/BoxArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Bounds BoxArea::WorldBounds() const {
  Affine2 world = gameObject().transform.LocalToWorld();
  Vec2 h{size.x * 0.5f, size.y * 0.5f};
  Vec2 corners[4] = {world.Apply(offset - h), world.Apply(offset + Vec2{h.x, -h.y}), world.Apply(offset + h),
                     world.Apply(offset + Vec2{-h.x, h.y})};
  Bounds b{corners[0], corners[0]};
  // All four corners are needed because the object may be rotated: a 2 by 2 box turned 45 degrees
  // gives bounds about 2.83 wide.
  for (const Vec2& c : corners) {
    b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
    b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
  }
  return b;
}

bool BoxArea::IsLive() const { return enabled && !IsDestroyed() && gameObject().ActiveInHierarchy(); }

}  // namespace engine
