#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one random source; seeded, so a headless run with --seed repeats exactly.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}
  // Uniform over lo..hi, both included.
  int RangeInclusive(int lo, int hi);
  // Uniform over [lo, hi].
  float RangeFloat(float lo, float hi);
  float Value01() { return RangeFloat(0, 1); }
  void Seed(uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

Random& GameRandom();

}  // namespace engine
