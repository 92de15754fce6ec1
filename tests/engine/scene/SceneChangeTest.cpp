#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> journal;

// Notes its start and end, and the back key as it sees it; may go to another scene on back.
class SceneChangeProbe : public ComponentOf<SceneChangeProbe, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "SceneChangeProbe";

  int loadOnBack = -1;

  void Start() override { Note("Start"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Update() override {
    if (GameInput().KeyPressedThisFrame(Key::Back)) {
      Note("back pressed");
      if (loadOnBack >= 0) Scenes().LoadScene(loadOnBack);
    }
    if (GameInput().KeyHeld(Key::Back)) Note("back held");
  }

 private:
  void Note(const std::string& what) { journal.push_back(gameObject().name + " " + what); }
};

// A build list of its own: 0 and 1 are the fixture's two scenes, 2 a file that cannot be read.
class SceneChangeTest : public ::testing::Test {
 protected:
  SceneChangeTest() {
    RegisterEngineComponents();
    Components().Register<SceneChangeProbe>().Field("loadOnBack", &SceneChangeProbe::loadOnBack);
    journal.clear();
    game = std::make_unique<Harness>(Harness::Setup{.draw = false, .scenesFolder = BuildFolder()});
    game->LoadBuildIndex(0);
  }
  ~SceneChangeTest() override {
    game.reset();
    fs::remove_all(folder_);
  }

  fs::path BuildFolder() {
    folder_ = fs::temp_directory_path() / ("busyoffice-scenes-" + std::to_string(std::random_device()()));
    fs::create_directories(folder_);
    fs::copy_file(fs::path(BUSY_TEST_FIXTURES) / "survivors-first.json", folder_ / "0-first.json");
    fs::copy_file(fs::path(BUSY_TEST_FIXTURES) / "survivors-second.json", folder_ / "1-second.json");
    std::ofstream(folder_ / "2-broken.json") << "{\"objects\": [\n  {\"name\": \"Half\"\n";
    return folder_;
  }

  // One frame with raw key events, as the window delivers them.
  void Step(const std::function<void(Input&)>& events = {}) {
    Input& input = game->Game().GetInput();
    input.BeginFrame();
    if (events) events(input);
    game->Game().Frame(Runtime::kFixedStep);
  }

  int CountNamed(const std::string& name) {
    int count = 0;
    game->GetScene().Walk([&](GameObject& o) { return count += o.name == name, true; });
    return count;
  }

  fs::path folder_;
  std::unique_ptr<Harness> game;
};

TEST_F(SceneChangeTest, ObjectsThatSurviveLoadsStayAsTheOneCopyAndEverythingElseIsReplaced) {
  GameObject* music = game->Find("Music");
  game->Frames(1);
  Scenes().LoadScene(1);
  game->Frames(1);

  EXPECT_EQ(game->BuildIndex(), 1);
  EXPECT_EQ(game->Find("Music"), music);
  EXPECT_EQ(CountNamed("Music"), 1);
  EXPECT_EQ(CountNamed("Speaker"), 1);
  EXPECT_EQ(CountNamed("Main Camera"), 1);
  EXPECT_EQ(game->Find("Room1"), nullptr);
  EXPECT_NE(game->Find("Room2"), nullptr);
  game->Frames(1);
  EXPECT_THAT(journal, ElementsAre("Music Start", "Room1 Start", "Room1 OnDestroy", "Room2 Start"));
}

TEST_F(SceneChangeTest, ASceneThatCannotBeReadLeavesTheRunningOneAndSaysWhichFileFailed) {
  game->Frames(1);
  game->Game().GetLog().Take();
  Scenes().LoadScene(2);
  game->Frames(1);

  EXPECT_EQ(game->BuildIndex(), 0);
  EXPECT_NE(game->Find("Room1"), nullptr);
  EXPECT_TRUE(game->Game().HadError());
  std::vector<LogLine> lines = game->Game().GetLog().Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].priority, LogPriority::Error);
  EXPECT_THAT(lines[0].text, HasSubstr("2-broken.json"));
  EXPECT_THAT(lines[0].text, HasSubstr("line 3"));
}

// Room1 goes to the other scene on back, as the level selection goes back to the menu; without
// forgetting the held key, the menu (and the music that survived) would see the same press as held.
TEST_F(SceneChangeTest, ABackKeyHeldAcrossALoadCountsInTheNewSceneOnlyOnceReleasedAndPressedAgain) {
  game->Frames(1);
  journal.clear();

  Step([](Input& in) { in.KeyDown(Key::Back); });
  ASSERT_EQ(game->BuildIndex(), 1);
  Step();
  Step([](Input& in) { in.KeyDown(Key::Back); });  // the key repeating while held
  Step([](Input& in) { in.KeyUp(Key::Back); });
  Step([](Input& in) { in.KeyDown(Key::Back); });

  EXPECT_THAT(journal, ElementsAre("Music back pressed", "Music back held", "Room1 back pressed", "Room1 back held",
                                   "Room1 OnDestroy", "Room2 Start", "Music back pressed", "Music back held",
                                   "Room2 back pressed", "Room2 back held"));
}

// The frame that carries out a load ends before the new scene's behaviours start: drawing it would
// show the scene as its file has it (every level button locked, say) for one frame.
TEST_F(SceneChangeTest, TheFrameThatLoadsASceneIsNotDrawnButTheNextOneIs) {
  game->Frames(1);
  EXPECT_TRUE(game->Game().Draw());
  Scenes().LoadScene(1);
  Step();
  ASSERT_EQ(game->BuildIndex(), 1);
  EXPECT_FALSE(game->Game().Draw());
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("Room2 Start")));
  Step();
  EXPECT_THAT(journal, ::testing::Contains("Room2 Start"));
  EXPECT_TRUE(game->Game().Draw());
}

}  // namespace
}  // namespace engine
