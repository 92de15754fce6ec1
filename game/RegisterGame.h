#pragma once

namespace game {

// Registers the game's behaviours for scene files and its reports for the automation interface.
void RegisterGame();

}  // namespace game
