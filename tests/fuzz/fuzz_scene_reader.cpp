// Any scene text is either refused with a SceneError or read into objects that then run and draw
// for a frame: what the reader (and so the scene check) accepts must be playable.
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Fonts.h"

namespace {
engine::Harness* game = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
  TTF_Init();
  engine::RegisterEngineComponents();
  game = new engine::Harness(engine::Harness::Setup{.width = 300, .height = 200});
  // Freed at the end so the leak check at exit sees only what an input leaked. The font table is
  // made first, so it outlives this handler.
  engine::GameFont(12, false);
  std::atexit([] {
    delete game;
    engine::CloseGameFonts();
    TTF_Quit();
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::unique_ptr<engine::GameObject>> roots;
  try {
    roots = engine::ReadSceneText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const engine::SceneError&) {
    return 0;
  }
  engine::Scene& scene = game->GetScene();
  scene.Clear(true);
  scene.AddRoots(std::move(roots));
  game->Frames(1);
  scene.Clear(true);
  return 0;
}
