/*
 * Plays cafeteria level 21 twice: once inside the test process through the harness, once by
 * running the built game on a script and reading its JSON answers. In the first run each step
 * waits on a condition before acting, because taps and drags land on whatever the scene holds at
 * that frame. The customer's bubble gives the dish names, those pick the objects to drag to the
 * tray, and the notes that follow must be cleared before the next customer. Both runs use the same
 * seed and expect the same picture, coins and unlocked level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/shell/SceneRouting.h"
#include "sdk/ads/HouseAdLayout.h"
#include "sdk/ads/HouseAds.h"
#include "tests/game/shell/MenuTest.h"
#include "tests/support/GameProcess.h"

// The first cafeteria level played as a child plays it: from the level grid, with taps and drags
// only, reading each order off the customer's bubble.

namespace {

namespace fs = std::filesystem;
using game::BuildIndex;
using nlohmann::json;

constexpr uint64_t kSeed = 9;
constexpr int kPatience = 60 * 60;  // frames: far longer than any step of the level takes
constexpr engine::Vec2 kTray{0.245f, -0.06f};

class CafeteriaPlaythroughTest : public menutest::MenuTest {
 protected:
  // The condition is tested before each frame, so one that already holds advances nothing. The
  // state after the last of the 3600 frames is not tested again.
  testing::AssertionResult RunUntil(const std::function<bool()>& condition, const std::string& what) {
    for (int frame = 0; frame < kPatience; ++frame) {
      if (condition()) return testing::AssertionSuccess();
      harness->Frames(1);
    }
    return testing::AssertionFailure() << "never happened: " << what;
  }
  const engine::SpriteRenderer& Sprite(const std::string& name) const {
    return *Object(name).GetComponent<engine::SpriteRenderer>();
  }
  // The close button is laid out in pixels of the current view, while Tap takes a world point,
  // hence the conversion. A failed ASSERT only leaves this helper, so the caller has to check for
  // fatal failures itself.
  void CloseInterstitial() {
    ASSERT_TRUE(RunUntil([] { return sdk::HouseAds::Current()->Stage().CloseButtonVisible(); }, "the ad's close"));
    engine::CameraView view = harness->Game().GetRenderer()->MainView();
    harness->Tap(view.PixelToWorld(sdk::house_layout::CloseButtonOf(view).center));
  }
  // The dishes the bubble shows, by their pictures.
  std::vector<std::string> DishesInBubble(int customer) const {
    std::vector<std::string> dishes;
    for (const auto& picture : Object("Order Bubble" + std::to_string(customer)).Children()) {
      const auto& sprite = *picture->GetComponent<engine::SpriteRenderer>();
      // Only fully opaque pictures count as ordered. The path prefix is cut off, so
      // "Cafeteria/Dish3" gives "3", which the test turns into the object name "DealD3".
      if (sprite.tint.a == 1)
        dishes.push_back(sprite.sprite->ResourcePath().substr(std::string("Cafeteria/Dish").size()));
    }
    return dishes;
  }
  // The loose notes, tapped where they lie until all are in the box.
  void TapLooseNotes() {
    // The children are read afresh each round, since a tap may remove a note. The cap of 20 ends
    // the loop if a note never leaves; the caller then checks that none remain.
    for (int round = 0; round < 20 && !Object("NoteParent").Children().empty(); ++round) {
      const auto& note = *Object("NoteParent").Children().back();
      harness->Tap(note.GetComponent<engine::SpriteRenderer>()->WorldBounds().Center());
    }
  }
};

TEST_F(CafeteriaPlaythroughTest, Level21FromTheGridServesBothCustomersToTheCompletePopupAndUnlocksLevel22) {
  // A later start of a player who has come this far and played long enough for a full-screen ad.
  NewProcess(true);
  Settings().SetInt("level", 21);
  Settings().SetInt("PlaySinceFullScreenAd", 180);
  harness->LoadBuildIndex(BuildIndex::kMainMenu);
  harness->Seconds(1.6f);
  // Seeding after the menu has run keeps any random draws of those first frames from shifting the
  // sequence the level gets.
  harness->Game().GetRandom().Seed(kSeed);
  ASSERT_TRUE(harness->TapObject("PlayBtn"));
  ASSERT_TRUE(RunUntil([this] { return harness->BuildIndex() == BuildIndex::kLevelSelection; }, "the grid"));
  harness->Frames(2);
  ASSERT_TRUE(harness->TapObject("Level21"));
  ASSERT_NO_FATAL_FAILURE(CloseInterstitial());
  ASSERT_TRUE(RunUntil([this] { return harness->BuildIndex() == BuildIndex::kCafeteria; }, "the cafeteria"));
  harness->Frames(1);  // the frame of the load draws the scene before its behaviours start

  for (int customer = 1; customer <= 2; ++customer) {
    SCOPED_TRACE(customer);
    ASSERT_TRUE(RunUntil([&] { return Object("Order Bubble" + std::to_string(customer)).transform.localScale.x == 1; },
                         "the order in the bubble"));
    const std::vector<std::string> dishes = DishesInBubble(customer);
    ASSERT_FALSE(dishes.empty());
    // A dish shown twice in the bubble is dragged twice.
    for (const std::string& dish : dishes) ASSERT_TRUE(harness->Drag("DealD" + dish, kTray));
    ASSERT_TRUE(RunUntil([this] { return !Object("NoteParent").Children().empty(); }, "the notes out"));
    harness->Seconds(1.2f);
    TapLooseNotes();
    EXPECT_TRUE(Object("NoteParent").Children().empty());
  }

  ASSERT_TRUE(RunUntil([this] { return Object("FinalPopup").ActiveInHierarchy(); }, "the final popup"));
  EXPECT_EQ(Sprite("Level Complete").sprite->ResourcePath(), "FinalPopups/Level Complete");
  EXPECT_EQ(Settings().GetInt("coins"), 60) << "the level's reward";
  // RunUntil tests before its first frame, when now and last are still equal. The height condition
  // keeps a button standing at -1.2 or lower from passing as at rest.
  engine::Vec3 last = Object("NextBtn").transform.localPosition;
  ASSERT_TRUE(RunUntil(
      [&] {
        const engine::Vec3 now = Object("NextBtn").transform.localPosition;
        const bool resting = now == last && now.y > -1.2f;
        last = now;
        return resting;
      },
      "NextBtn at rest on the popup"));
  ASSERT_TRUE(harness->TapObject("NextBtn"));
  ASSERT_TRUE(RunUntil([this] { return harness->BuildIndex() == BuildIndex::kLevelSelection; }, "the grid"));
  EXPECT_EQ(Settings().GetInt("level"), 22);
}

// ----- The same level through the real executable and its automation interface.

fs::path CafeteriaScript() {
  return fs::path(BUSY_TEST_FIXTURES) / "../e2e/scripts/cafeteria-level.txt";
}

TEST(CafeteriaScriptTest, TheRealGamePlaysLevel21ToItsCompletePopupAnsweringEveryLineWithoutAnError) {
  using test_support::Quoted;
  ASSERT_TRUE(fs::exists(test_support::GameExecutable())) << test_support::GameExecutable() << " is not built";
  const fs::path dataDir = fs::temp_directory_path() / ("busyoffice-cafe-" + std::to_string(std::random_device()()));
  fs::create_directories(dataDir);
  const std::string command = Quoted(test_support::GameExecutable()) + " --headless --no-draw --seed " +
                              std::to_string(kSeed) + " --net on --data-dir " + Quoted(dataDir) + " --script " +
                              Quoted(CafeteriaScript()) + " 2>/dev/null";
  test_support::ProcessOutput run = test_support::RunCommand(command);
  // Removed before the checks, so a failing ASSERT leaves no folder behind.
  fs::remove_all(dataDir);

  EXPECT_EQ(run.status, 0);
  json lastFrames, lastSettings, title;
  for (const std::string& line : run.lines) {
    // With exceptions off, a line that is not JSON yields a discarded value, which fails the
    // object check and prints the line.
    json answer = json::parse(line, nullptr, false);
    ASSERT_TRUE(answer.is_object()) << line;
    EXPECT_FALSE(answer.contains("error")) << line;
    // Later answers overwrite earlier ones, so the checks below see the last reported state.
    if (answer.contains("frame")) lastFrames = answer;
    if (answer.contains("settings")) lastSettings = answer["settings"];
    if (answer.value("name", "") == "Level Complete") title = answer;
  }
  // If no answer matched, title is still null; indexing it gives null, so the comparison fails
  // without throwing.
  EXPECT_EQ(title["sprite"], "FinalPopups/Level Complete");
  EXPECT_EQ(lastFrames["scene"], BuildIndex::kLevelSelection) << "back on the grid";
  EXPECT_EQ(lastSettings["level"], 22);
  EXPECT_EQ(lastSettings["coins"], 60);
}

}  // namespace
