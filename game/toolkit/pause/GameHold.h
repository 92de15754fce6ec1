#pragma once
#include <cstdint>
#include <limits>

#include "game/toolkit/BannersAside.h"

namespace game {

// What a panel over the game (the pause panel, the grown-ups' check) does while it is up: the
// clock stands still, the sounds are held, the station's own taps and keys are off and the banners
// are away. Release puts everything back as it was.
class GameHold {
 public:
  GameHold() = default;
  // A copied panel (an instantiated object) starts holding nothing.
  GameHold(const GameHold&) {}
  GameHold& operator=(const GameHold&) = delete;
  ~GameHold();

  void Begin();
  void Release();
  bool Holding() const { return holding_; }
  // Some panel holds the game now, or let it go earlier in this frame (so the back key that
  // closed one panel does not open another).
  static bool AnyHoldingThisFrame();

 private:
  BannersAside banners_;
  float timeScale_ = 1;
  bool holding_ = false;
  static inline int holders_ = 0;
  static inline uint64_t releasedInFrame_ = std::numeric_limits<uint64_t>::max();
};

}  // namespace game
