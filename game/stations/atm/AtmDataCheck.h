#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

// What the ATM needs of the scene data before a child can play it: every ATM level of the grid
// brings one to three customers (there are three machines), and the keypad's first 13 keys
// include one for each digit, a clear key and an enter key, so every PIN can be typed.
// Each problem is one line naming the level or the key; none when the data is playable.
std::vector<std::string> AtmDataProblems(const std::vector<std::unique_ptr<engine::GameObject>>& levelSelection,
                                         const std::vector<std::unique_ptr<engine::GameObject>>& atm);
// The same for the two scene files; a file that cannot be read is one problem.
std::vector<std::string> AtmDataProblems(const std::filesystem::path& levelSelection, const std::filesystem::path& atm);

}  // namespace game
