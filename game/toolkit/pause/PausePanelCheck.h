#pragma once
#include <string>
#include <vector>

#include "game/toolkit/SceneData.h"

namespace game {

// Every station must offer the way out: a scene with a station controller needs the pause panel.
// One line when it has none, nothing otherwise (and nothing for scenes that are not stations).
std::vector<std::string> PausePanelProblems(const SceneRoots& scene);

}  // namespace game
