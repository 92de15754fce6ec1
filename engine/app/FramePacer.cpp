#include "engine/app/FramePacer.h"

#include <SDL.h>

#include <thread>

namespace engine {

namespace {
constexpr int kUnknownRefresh = 60;
// Under real vsync frames come a whole refresh apart, so a cap a little above the refresh never
// sleeps and cannot make a frame miss its vblank.
constexpr double kVsyncHeadroom = 0.9;
}  // namespace

FramePacer::FramePacer(int refreshHz, bool vsyncClaimed)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>((vsyncClaimed ? kVsyncHeadroom : 1.0) / refreshHz))) {}

void FramePacer::AfterFrame() {
  Clock::time_point now = Clock::now();
  // A frame that ran long starts a new schedule instead of rushing the next ones to catch up.
  if (deadline_ == Clock::time_point{} || now - deadline_ > period_) deadline_ = now;
  deadline_ += period_;
  std::this_thread::sleep_until(deadline_);
}

int RefreshRateOf(int displayIndex) {
  SDL_DisplayMode mode{};
  if (displayIndex < 0 || SDL_GetCurrentDisplayMode(displayIndex, &mode) != 0 || mode.refresh_rate <= 0)
    return kUnknownRefresh;
  return mode.refresh_rate;
}

}  // namespace engine
