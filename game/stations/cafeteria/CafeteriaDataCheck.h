#pragma once
#include <string>
#include <vector>

#include "game/toolkit/SceneData.h"

namespace game {

// What the cafeteria needs of its scene data before a child can play it: a picture for each of the
// eight dishes, the customer template's bubble holding two pictures, every dish "Deal" + k with
// its twin "DealD" + k standing over it, and a price label "P" + k holding a whole number.
// One line per problem, naming what is wrong; none when the cafeteria is playable or the scene
// has no cafeteria.
std::vector<std::string> CafeteriaDataProblems(const SceneRoots& scene);

}  // namespace game
