#pragma once
#include "engine/app/Options.h"

namespace engine {

class SceneManager;

// Loads the scene a run starts with: --scene-file, else --scene, else build index 0. False (with
// one error line naming the file and the fault) when that is impossible.
bool LoadStartScene(SceneManager& scenes, const Options& options);

}  // namespace engine
