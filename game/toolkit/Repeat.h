#pragma once
#include <cmath>

namespace game {

// t wrapped into [0, length): t - floor(t / length) * length, as the endless scrollers count their
// strip. A strip of no length does not move.
inline float Repeat(float t, float length) {
  return length > 0 ? t - std::floor(t / length) * length : 0;
}

}  // namespace game
