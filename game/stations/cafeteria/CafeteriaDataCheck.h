#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

// What the cafeteria needs of its scene data before a child can play it: a picture for each of the
// eight dishes, the customer template's bubble holding two pictures, every dish "Deal" + k with
// its twin "DealD" + k standing over it, and a price label "P" + k holding a whole number.
// Each problem is one line naming what is wrong; none when the data is playable.
std::vector<std::string> CafeteriaDataProblems(const std::vector<std::unique_ptr<engine::GameObject>>& cafeteria);
// The same for the scene file; a file that cannot be read is one problem.
std::vector<std::string> CafeteriaDataProblems(const std::filesystem::path& cafeteria);

}  // namespace game
