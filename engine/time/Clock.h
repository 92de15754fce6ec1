#pragma once
#include <cstdint>

namespace engine {

// The game clock. Scaled time drives the game; unscaled time keeps running while it is paused.
// Every value is float on purpose: the game's per-frame sums are float32 results.
class Clock {
 public:
  float Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }
  float UnscaledTime() const { return unscaledTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  uint64_t FrameCount() const { return frameCount_; }

  // Starts a frame that lasts `step` real seconds.
  void BeginFrame(float step);

 private:
  float time_ = 0;
  float deltaTime_ = 0;
  float unscaledTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  uint64_t frameCount_ = 0;
};

// The clock of the running game.
Clock& GameClock();

}  // namespace engine
