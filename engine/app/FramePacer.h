#pragma once
#include <chrono>

namespace engine {

// Keeps a window at the display's refresh. Where the driver has vsync, presenting waits for the
// display and the pacer never sleeps; some drivers claim vsync and return at once, so even then a
// frame that comes much too early is held back. Only real time is paced: the game's step is unchanged.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  FramePacer(int refreshHz, bool vsyncClaimed);

  // After each frame, presented or not: sleeps out the rest of it when it came early.
  void AfterFrame();
  // After a pause in presenting (the window held): the next frame is not owed to the old schedule.
  void Restart() { deadline_ = {}; }

 private:
  Clock::duration period_;
  Clock::time_point deadline_{};
};

// The refresh rate of a display, 60 Hz when it does not tell.
int RefreshRateOf(int displayIndex);

}  // namespace engine
