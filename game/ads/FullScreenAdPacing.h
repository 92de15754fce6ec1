#pragma once
#include <cstdint>

namespace game {

// The one rule for full-screen ads: at most one per stretch of play (the "FullScreenAdGap" setting,
// three minutes). Play is game time at a station (lobby, counter desk, ATM, cafeteria) while the
// game runs: the menus, the grid, the loading bars, the pause panel and the ads themselves do not
// count. The count lives in the settings store, so it goes on across scenes and runs.
class FullScreenAdPacing {
 public:
  // Takes up the count where the last run left it.
  void Resume();
  // This frame's share of the game clock in the scene of that build index.
  void CountPlay(int32_t buildIndex, float seconds);
  bool MayShow() const;
  // Seconds of play still to go before a full-screen ad may show; 0 once one may.
  float SecondsToGo() const;
  // A full-screen ad has come up: the next one waits a whole gap.
  void Restart();
  // Keeps the count for the next run.
  void Save();

 private:
  float played_ = 0;
  int32_t saved_ = 0;  // the whole seconds the store holds
};

}  // namespace game
