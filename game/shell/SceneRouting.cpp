/*
 * Maps a level number to a build index, which SelectionS passes to LoadScene.
 */
#include "game/shell/SceneRouting.h"

namespace game {

int32_t StationOfLevel(int32_t level) {
  switch (level) {
    case 11:
    case 31:
    case 50:
      return BuildIndex::kAtm;
    case 21:
    case 41:
      return BuildIndex::kCafeteria;
    // Level 12, for example, matches no case.
    default:
      return BuildIndex::kLobby;
  }
}

}  // namespace game
