/*
 * Describes a closed box: points on an edge are inside, and boxes that merely touch overlap.
 */
#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds {
  // Must not exceed max on either axis, or Contains is false for every point.
  Vec2 min;
  Vec2 max;

  constexpr Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  constexpr Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

}  // namespace engine
