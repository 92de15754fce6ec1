#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/scene/AssetPaths.h"
#include "game/shell/SceneRouting.h"
#include "tests/game/shell/ShellTest.h"

// A station or menu that cannot be loaded once left the loading screen up for ever, with no back
// key and nothing to tap. The player must land on a scene that plays.

namespace {

namespace fs = std::filesystem;
using game::BuildIndex;
using game::LoadingScreen;

struct FailedLoad {
  const char* name;
  int target;               // what the loading screen opens
  const char* brokenScene;  // replaced in the build by a file that cannot be read; null: left out
  int landsOn;
};

void PrintTo(const FailedLoad& c, std::ostream* out) {
  *out << c.name;
}

class FailedLoadTest : public shelltest::ShellTest, public testing::WithParamInterface<FailedLoad> {
 protected:
  FailedLoadTest()
      : scenes_(fs::temp_directory_path() / ("busyoffice-scenes-" + std::to_string(std::random_device()()))) {}
  ~FailedLoadTest() override {
    harness.reset();
    fs::remove_all(scenes_);
  }

  // The game's menu, level selection and loading screen, plus the broken scene.
  void BuildScenes(const char* brokenScene) {
    fs::create_directories(scenes_);
    const fs::path game = engine::GameAssetPaths().ScenesFolder();
    for (const char* name : {"0-main-menu.json", "1-level-selection.json", "6-loading.json"})
      fs::copy_file(game / name, scenes_ / name, fs::copy_options::overwrite_existing);
    if (brokenScene) std::ofstream(scenes_ / brokenScene) << R"({"objects": [{"name": "Desk", "colour": 1}]})";
  }

  fs::path scenes_;
};

TEST_P(FailedLoadTest, LogsTheErrorAndEndsOnAPlayableScene) {
  BuildScenes(GetParam().brokenScene);
  harness.reset();  // one game at a time: the log goes to the newest
  harness = std::make_unique<engine::Harness>(
      engine::Harness::Setup{.network = true, .draw = false, .scenesFolder = scenes_});
  harness->Game().GetSettings().SetInt("PolicyOff", 100);  // past the privacy gate
  LoadingScreen::loadlevelindex = GetParam().target;
  harness->LoadBuildIndex(BuildIndex::kLoading);
  harness->Frames(400);

  EXPECT_EQ(harness->BuildIndex(), GetParam().landsOn);
  const std::string failed = GetParam().brokenScene ? (scenes_ / GetParam().brokenScene).string()
                                                    : "No scene with build index " + std::to_string(GetParam().target);
  const auto& log = harness->Game().GetLog().Lines();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [&](const engine::LogLine& l) {
                            return l.priority == engine::LogPriority::Error && l.text.find(failed) != std::string::npos;
                          }))
      << "no error naming " << failed;

  // Where it landed answers the player: the back key leads on (the level selection to the menu,
  // the menu to its exit question; Find sees active objects only).
  harness->Frames(60);
  harness->PressKey(engine::Key::Back);
  harness->Frames(5);
  if (GetParam().landsOn == BuildIndex::kLevelSelection) {
    EXPECT_EQ(harness->BuildIndex(), BuildIndex::kMainMenu);
  } else {
    ASSERT_NE(harness->Find("ExitNoBtn"), nullptr) << "the exit question is open";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Loads, FailedLoadTest,
    testing::Values(FailedLoad{"BrokenStation", BuildIndex::kLobby, "2-lobby.json", BuildIndex::kLevelSelection},
                    FailedLoad{"MissingStation", BuildIndex::kAtm, nullptr, BuildIndex::kLevelSelection},
                    FailedLoad{"BrokenLevelSelection", BuildIndex::kLevelSelection, "1-level-selection.json",
                               BuildIndex::kMainMenu}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
