#pragma once
#include <vector>

namespace engine {

// Where the game goes when a scene cannot be loaded, so the player is never left on a screen with
// no way out: the first of these build indices that is not the one that failed and loads.
// Set once by the game at start (the level selection, then the main menu).
void SetRecoveryScenes(std::vector<int> buildIndices);
const std::vector<int>& RecoveryScenes();

}  // namespace engine
