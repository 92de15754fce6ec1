/*
 * Turns the options' choice of scene into a single LoadNow call, and reports an unlisted build
 * index or a SceneError through the log and a false result.
 */
#include "engine/app/StartScene.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneManager.h"

namespace engine {

bool LoadStartScene(SceneManager& scenes, const Options& options) {
  try {
    if (options.sceneFile) {
      // No build list lookup happens for a scene given by path, so -1 goes where its index would.
      scenes.LoadNow(*options.sceneFile, -1);
      return true;
    }
    int index = options.scene.value_or(0);
    auto it = scenes.BuildList().find(index);
    if (it == scenes.BuildList().end()) {
      Log::Error("No scene with build index " + std::to_string(index) +
                 " in the build list; start with --scene-file FILE");
      return false;
    }
    scenes.LoadNow(it->second, index);
    return true;
  } catch (const SceneError& e) {
    Log::Error(e.what());
    return false;
  }
}

}  // namespace engine
