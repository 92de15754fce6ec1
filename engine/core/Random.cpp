/*
 * Draws uniform numbers from one seeded engine, so the order of calls decides the results; a
 * reversed range returns lo without drawing.
 */
#include "engine/core/Random.h"

#include "engine/core/Services.h"

namespace engine {

int Random::RangeInclusive(int lo, int hi) {
  if (hi < lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

float Random::RangeFloat(float lo, float hi) {
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(engine_);
}

Random& GameRandom() { return *CurrentServices().random; }

}  // namespace engine
