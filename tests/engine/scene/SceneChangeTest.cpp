#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRecovery.h"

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

// A build list of its own: 0 and 1 are the fixture's two scenes, 2 a file that cannot be read. A
// fixed-step run unless `waitForPictures` is false (a window's run).
class SceneChangeTest : public ::testing::Test {
 protected:
  explicit SceneChangeTest(bool waitForPictures = true) {
    RegisterEngineComponents();
    Components().Register<SceneChangeProbe>().Field("loadOnBack", &SceneChangeProbe::loadOnBack);
    journal.clear();
    game = std::make_unique<Harness>(
        Harness::Setup{.draw = false, .scenesFolder = BuildFolder(), .waitForPictures = waitForPictures});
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

  SceneManager& Manager() { return game->Game().GetScenes(); }

  // Frames until the load asked for is carried out, however long its read takes.
  void StepUntilLoaded(const std::function<void()>& beforeEachFrame = {}) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Manager().HasPendingLoad() && std::chrono::steady_clock::now() < deadline) {
      if (beforeEachFrame) beforeEachFrame();
      Step();
    }
    ASSERT_FALSE(Manager().HasPendingLoad()) << "the load never came";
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

// Scene reads wait until released, as on a slow disk (or for 30 s: a game that wrongly waits for a
// held read then fails its test instead of hanging).
class HeldReads {
 public:
  SceneReadWorker::Parse Parse() {
    return [this](const fs::path& file) {
      std::unique_lock lock(mutex_);
      int read = ++begun_;
      changed_.notify_all();
      changed_.wait_for(lock, std::chrono::seconds(30), [&] { return read <= released_; });
      lock.unlock();
      return ParseSceneFile(file);
    };
  }
  void WaitUntilBegun() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return begun_ > 0; });
  }
  // The first `reads` reads asked for may go on.
  void Release(int reads = std::numeric_limits<int>::max()) {
    std::lock_guard lock(mutex_);
    released_ = reads;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int begun_ = 0;
  int released_ = 0;
};

// A window's run: a load does not wait for its file, whose reads are held until released.
class SceneReadBehindFramesTest : public SceneChangeTest {
 protected:
  SceneReadBehindFramesTest() : SceneChangeTest(false) {
    Manager().ReadFilesWith(held.Parse());
    game->Frames(1);
    journal.clear();
  }
  ~SceneReadBehindFramesTest() override { held.Release(); }

  HeldReads held;
};

TEST_F(SceneReadBehindFramesTest, ALoadDueWhileItsFileIsReadComesAfterTheReadAndTheOldSceneRunsUntilThen) {
  Scenes().LoadScene(1);
  Step();
  Step([](Input& in) { in.KeyDown(Key::Back); });
  Step([](Input& in) { in.KeyUp(Key::Back); });
  EXPECT_EQ(game->BuildIndex(), 0);
  EXPECT_NE(game->Find("Room1"), nullptr);
  EXPECT_TRUE(game->Game().Draw(true));

  held.Release();
  StepUntilLoaded();
  EXPECT_EQ(game->BuildIndex(), 1);
  Step();
  // Room1 asked for the same scene again on back; it still came once.
  EXPECT_THAT(journal, ElementsAre("Music back pressed", "Music back held", "Room1 back pressed", "Room1 back held",
                                   "Room1 OnDestroy", "Room2 Start"));
  EXPECT_FALSE(game->Game().HadError());
}

TEST_F(SceneReadBehindFramesTest, ARequestMadeWhileAnotherIsReadReplacesItAndOnlyTheNewerSceneLoads) {
  Scenes().LoadScene(2);
  held.WaitUntilBegun();
  Step();
  Scenes().LoadScene(1);
  Step();
  held.Release();
  StepUntilLoaded();

  EXPECT_EQ(game->BuildIndex(), 1);
  EXPECT_NE(game->Find("Room2"), nullptr);
  EXPECT_FALSE(game->Game().HadError());
  EXPECT_TRUE(game->Game().GetLog().Lines().empty());
}

// The level selection asks for the menu in every frame the back key is held: the read under way
// must be kept, not begun again each frame and never finished.
TEST_F(SceneReadBehindFramesTest, ASceneAskedForAgainInEveryFrameOfItsReadStillArrives) {
  auto askAgain = [] { Scenes().LoadScene(1); };
  askAgain();
  Step();
  askAgain();
  Step();
  held.Release(1);  // the disk answers once
  StepUntilLoaded(askAgain);
  EXPECT_EQ(game->BuildIndex(), 1);
}

// The frame that loads the scene that asked in its first frame for another is not drawn: neither
// is that scene while the next one is read, so it never shows.
TEST_F(SceneReadBehindFramesTest, ASceneReplacedBeforeItWasDrawnIsNotDrawnWhileTheNextOneIsRead) {
  held.Release(1);  // the scene it is replaced by is still being read in the frame after
  Scenes().LoadScene(1);
  StepUntilLoaded();
  Scenes().LoadScene(0);
  Step();
  EXPECT_EQ(game->BuildIndex(), 1);
  EXPECT_FALSE(game->Game().Draw());
  held.Release();
  StepUntilLoaded();
  // The scene it was replaced by is drawn once its pictures are in.
  bool drawn = false;
  for (int frame = 0; frame < 5000 && !drawn; ++frame) {
    Step();
    drawn = game->Game().Draw();
    if (!drawn) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(drawn);
}

TEST_F(SceneReadBehindFramesTest, TheGameEndsWhileAReadIsUnderWay) {
  Scenes().LoadScene(1);
  held.WaitUntilBegun();
  held.Release();
  game.reset();
  EXPECT_EQ(game, nullptr);
}

// Reads that take long: a fixed-step run still loads at the end of the frame the load was due.
TEST_F(SceneChangeTest, AFixedStepRunLoadsAtTheFrameItWasDueHoweverLongTheReadTakes) {
  Manager().ReadFilesWith([](const fs::path& file) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return ParseSceneFile(file);
  });
  struct DueLoad {
    const char* name;
    std::function<void()> request;
    int framesBefore;
    int buildIndex;
  };
  const DueLoad cases[] = {
      {"LoadScene", [] { Scenes().LoadScene(1); }, 0, 1},
      {"LoadSceneAsync", [] { Scenes().LoadSceneAsync(1); }, 1, 1},
      {"LoadSceneFile", [this] { Scenes().LoadSceneFile(folder_ / "1-second.json"); }, 0, -1},
  };
  for (const DueLoad& c : cases) {
    SCOPED_TRACE(c.name);
    game->LoadBuildIndex(0);
    c.request();
    for (int i = 0; i < c.framesBefore; ++i) Step();
    EXPECT_EQ(game->BuildIndex(), 0);
    Step();
    EXPECT_EQ(game->BuildIndex(), c.buildIndex);
    EXPECT_NE(game->Find("Room2"), nullptr);
  }
}

// In a fixed-step run and behind a window's frames alike, a scene that cannot be loaded says why
// in the same lines and the game goes to the recovery scene.
class FailedLoadInBothRunsTest : public SceneChangeTest, public ::testing::WithParamInterface<bool> {
 protected:
  FailedLoadInBothRunsTest() : SceneChangeTest(GetParam()), previousRecovery_(RecoveryScenes()) {
    SetRecoveryScenes({1});
  }
  ~FailedLoadInBothRunsTest() override { SetRecoveryScenes(previousRecovery_); }

 private:
  std::vector<int> previousRecovery_;
};

TEST_P(FailedLoadInBothRunsTest, LogsWhyAndGoesToTheRecoveryScene) {
  struct Failure {
    int buildIndex;
    std::string firstLine;
  };
  const Failure failures[] = {
      {2, (folder_ / "2-broken.json").string() + ": malformed JSON at line 3"},
      {7, "No scene with build index 7 in the build list"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.buildIndex);
    game->LoadBuildIndex(0);
    game->Game().GetLog().Take();
    Scenes().LoadScene(failure.buildIndex);
    StepUntilLoaded();

    EXPECT_EQ(game->BuildIndex(), 1);
    EXPECT_TRUE(game->Game().HadError());
    std::vector<LogLine> lines = game->Game().GetLog().Take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0].text, ::testing::StartsWith(failure.firstLine));
    EXPECT_EQ(lines[1].text, "Going to the scene with build index 1 instead");
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, FailedLoadInBothRunsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FixedStep" : "Window"; });

}  // namespace
}  // namespace engine
