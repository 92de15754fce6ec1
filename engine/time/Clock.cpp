/*
 * Advances scaled and unscaled time together with the frame count that delayed calls and routines
 * compare against.
 */
#include "engine/time/Clock.h"

#include "engine/core/Services.h"

namespace engine {

void Clock::BeginFrame(float step) {
  ++frameCount_;
  unscaledDeltaTime_ = step;
  unscaledTime_ += step;
  deltaTime_ = step * timeScale_;
  time_ += deltaTime_;
}

Clock& GameClock() { return *CurrentServices().clock; }

}  // namespace engine
