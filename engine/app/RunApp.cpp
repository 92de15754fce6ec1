/*
 * Turns the arguments into one finished game and an exit status. RunApp parses them, chooses the
 * data folder, registers components and takes the folder's lock, then hands over to RunHeadless or
 * RunWindow. Both destroy their game before they return, so the shared font and SDL libraries are
 * shut down only afterwards.
 */
#include "engine/app/RunApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <iostream>
#include <memory>

#include "engine/app/DataFolder.h"
#include "engine/app/Harness.h"
#include "engine/app/Options.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/StartScene.h"
#include "engine/app/WindowLoop.h"
#include "engine/platform/Log.h"
#include "engine/render/PictureStore.h"
#include "engine/storage/SaveFolderLock.h"
#include "engine/ui/Fonts.h"

namespace engine {

namespace {
int RunHeadless(const Options& options, const std::filesystem::path& dataDir, SaveFolderLock& lock) {
  if (!options.script) {
    Log::Error("--headless needs --script FILE or --script -");
    return 2;
  }
  Harness::Setup setup{options.seed, dataDir, options.network, !options.noDraw};
  setup.pictureStore = UserPictureStoreFolder();
  Harness harness(setup);
  // Comes before the start scene loads, so settings written from then on are checked against the
  // lock.
  harness.Game().GuardSaving(lock);
  if (!LoadStartScene(harness.Game().GetScenes(), options)) return 2;
  ScriptRunner runner(harness);
  bool ok = true;
  if (*options.script == "-") {
    ok = runner.Run(std::cin, std::cout);
  } else {
    std::error_code ec;
    std::ifstream file(*options.script);
    // On some systems a folder opens as a stream without complaint, so it is tested for
    // separately; passing `ec` keeps that test from throwing.
    if (!file || std::filesystem::is_directory(*options.script, ec)) {
      Log::Error("Cannot read the script " + *options.script + (file ? ": it is a folder" : ""));
      return 2;
    }
    ok = runner.Run(file, std::cout);
  }
  // HadError adds what no script answer need show, such as a lock that was not held: every line
  // may succeed and the status still be 2.
  return ok && !harness.Game().HadError() ? 0 : 2;
}
}  // namespace

int RunApp(int argc, char** argv, const std::function<void()>& registerGame) {
  std::string error;
  std::optional<Options> options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "busyoffice: " << error << "\n" << UsageText();
    return 2;
  }
  std::optional<std::filesystem::path> dataDir = ChooseDataFolder(*options, error);
  if (!dataDir) {
    std::cerr << "busyoffice: " << error << "\n";
    return 2;
  }
  RegisterEngineComponents();
  registerGame();
  TTF_Init();
  int status = 0;
  {
    // Held until the game ends, so a second game on this folder cannot undo this one's saves. On the
    // heap: in a page the frames go on after this stack is reused (FrameLoop.h), and they confirm
    // the lock before each save.
    auto lock = std::make_unique<SaveFolderLock>(*dataDir);
    status = options->headless ? RunHeadless(*options, *dataDir, *lock) : RunWindow(*options, *dataDir, *lock);
  }
  // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
  CloseGameFonts();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return status;
}

}  // namespace engine
