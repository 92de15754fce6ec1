#pragma once
#include <cstdint>

namespace game {

// The scenes of the build, by the index they are loaded with.
struct BuildIndex {
  static constexpr int32_t kMainMenu = 0;
  static constexpr int32_t kLevelSelection = 1;
  static constexpr int32_t kLobby = 2;  // continued at the counter desk
  static constexpr int32_t kCounter = 3;
  static constexpr int32_t kAtm = 4;
  static constexpr int32_t kCafeteria = 5;
  static constexpr int32_t kLoading = 6;
};

// The station that plays a level: the ATM for 11, 31 and 50, the cafeteria for 21 and 41, the
// lobby for every other number (also for numbers the grid never makes).
int32_t StationOfLevel(int32_t level);

}  // namespace game
