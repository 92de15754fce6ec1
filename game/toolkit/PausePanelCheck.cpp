/*
 * Reports a scene that holds a LevelOutcome but no PausePanel, as one message naming the first
 * station found; a scene without stations, or with a panel, gives an empty list.
 */
#include "game/toolkit/PausePanelCheck.h"

#include "game/toolkit/outcome/LevelOutcome.h"
#include "game/toolkit/PausePanel.h"

namespace game {

std::vector<std::string> PausePanelProblems(const SceneRoots& scene) {
  const std::vector<const LevelOutcome*> stations = ComponentsIn<LevelOutcome>(scene);
  if (stations.empty() || !ComponentsIn<PausePanel>(scene).empty()) return {};
  return {"the station \"" + stations.front()->gameObject().name +
          "\" has no pause panel: include prefabs/PausePanel so a child can stop and leave"};
}

}  // namespace game
