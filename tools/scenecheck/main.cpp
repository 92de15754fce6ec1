// Loads every scene of the build list (and any scene file named on the command line) the way the
// game does, so a missing sprite, sound, component, field or reference fails here and not at play.
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <map>

#include "engine/app/RunApp.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFile.h"
#include "game/RegisterGame.h"
#include "game/stations/atm/AtmDataCheck.h"
#include "game/stations/cafeteria/CafeteriaDataCheck.h"
#include "game/stations/counter/CounterDataCheck.h"
#include "game/stations/lobby/HighSchool.h"
#include "game/stations/lobby/LobbyDataCheck.h"
#include "game/toolkit/pause/PausePanelCheck.h"
#include "game/toolkit/TouchTargets.h"
#include "game/toolkit/money/DrawerCheck.h"

namespace {
bool Check(const std::filesystem::path& file) {
  try {
    const game::SceneRoots roots = engine::ReadSceneFile(file);
    std::vector<std::string> problems = game::DrawerProblems(roots);
    for (std::string& problem : game::CounterDataProblems(roots)) problems.push_back(std::move(problem));
    for (std::string& problem : game::CafeteriaDataProblems(roots)) problems.push_back(std::move(problem));
    for (std::string& problem : game::PausePanelProblems(roots)) problems.push_back(std::move(problem));
    // The lobby's buttons in the world are the token machine's keys, pressed once the camera has
    // zoomed in; buttons on a canvas keep their size whatever the camera does.
    const float viewSize = file.filename() == "2-lobby.json" ? game::HighSchool::kZoomedIn : 0;
    for (std::string& problem : game::TouchTargetProblems(roots, viewSize)) problems.push_back(std::move(problem));
    for (const std::string& problem : problems) std::cout << "FAIL  " << file.string() << ": " << problem << "\n";
    if (problems.empty()) std::cout << "ok    " << file.string() << " (" << roots.size() << " root objects)\n";
    return problems.empty();
  } catch (const engine::SceneError& e) {
    std::cout << "FAIL  " << e.what() << "\n";
    return false;
  }
}
}  // namespace

int main(int argc, char** argv) {
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
  engine::RegisterEngineComponents();
  game::RegisterGame();
  std::map<std::string, std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(engine::GameAssetPaths().ScenesFolder(), ec))
    if (entry.path().extension() == ".json") files[entry.path().filename().string()] = entry.path();
  bool ok = true;
  for (const auto& [name, file] : files) ok = Check(file) && ok;
  for (int i = 1; i < argc; ++i) ok = Check(argv[i]) && ok;
  const std::filesystem::path scenes = engine::GameAssetPaths().ScenesFolder();
  // The stations whose playability depends on the level table as well as on their own scene.
  std::vector<std::string> problems =
      game::LobbyDataProblems(scenes / "1-level-selection.json", scenes / "2-lobby.json");
  for (std::string& problem : game::AtmDataProblems(scenes / "1-level-selection.json", scenes / "4-atm.json"))
    problems.push_back(std::move(problem));
  for (const std::string& problem : problems) std::cout << "FAIL  " << problem << "\n";
  ok = ok && problems.empty();
  std::cout << (ok ? "all scenes check out\n" : "some scenes are broken\n");
  return ok ? 0 : 1;
}
