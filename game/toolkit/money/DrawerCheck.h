#pragma once
#include <string>
#include <vector>

#include "game/toolkit/SceneData.h"

namespace game {

// A cash station files every note into the compartment of its value; a missing compartment would
// leave its note loose for ever and the drawer would never close. One line per missing
// compartment, none when every station of the scene has all seven.
std::vector<std::string> DrawerProblems(const SceneRoots& scene);

}  // namespace game
