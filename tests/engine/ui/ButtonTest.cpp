/*
 * Plays press, move and release gestures over buttons loaded from a scene fixture and checks which
 * of them call their target. Each gesture row gives a path and the numbers expected from the press
 * calls, which a recorder on the object "Counter" collects. A separate test taps three buttons and
 * checks which one reports a refused press.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

// The target of the fixture's press calls: notes the number each button passes.
class Tally : public ComponentOf<Tally, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ButtonTally";

  std::vector<int> clicks;
  const MethodTableBase* Methods() const override {
    static const MethodTable<Tally> table{{"Count", &Tally::Count}};
    return &table;
  }
  void Count(int button) { clicks.push_back(button); }
};

// Over turns this name into a fixed point instead of looking up an object.
constexpr const char* kNowhere = "nowhere";

struct Gesture {
  const char* name;
  std::vector<const char*> path;  // pressed over the first, moved over the rest, released over the last
  // The expected numbers in order; empty means that no button may click.
  std::vector<int> clicks;
};

class ButtonTest : public ::testing::TestWithParam<Gesture> {
 protected:
  ButtonTest() {
    // Comes before the load, so that the component types are known when the scene is read.
    RegisterEngineComponents();
    game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "buttons.json");
    tally = &game.Find("Counter")->AddComponent<Tally>();
  }
  Vec2 Over(const std::string& name) const {
    if (name == kNowhere) return {0, 4};
    // Both results are dereferenced unchecked, so each name in a path must exist in the fixture
    // and have bounds.
    return game.WorldBoundsOf(*game.Find(name))->Center();
  }

  Harness game{Harness::Setup{.draw = false}};
  Tally* tally = nullptr;
};

TEST_P(ButtonTest, ClicksOnlyWhenAPressOnItEndsOverIt) {
  const std::vector<const char*>& path = GetParam().path;
  game.Press(Over(path.front()));
  // Starts at 1 because the press was already made over the first entry; a path of one entry is a
  // plain click. Release takes no position and so ends the gesture at the last one.
  for (size_t i = 1; i < path.size(); ++i) game.Move(Over(path[i]));
  game.Release();
  EXPECT_EQ(tally->clicks, GetParam().clicks);
}

// A press on a button that shows it cannot be pressed is told to the game (for a gentle answer),
// never clicked; a pressable or a switched-off button tells nothing.
TEST(RefusedPress, OnlyAButtonGreyedOutTellsOfAPress) {
  RegisterEngineComponents();
  Harness game{Harness::Setup{.draw = false}};
  game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "buttons.json");
  std::vector<std::string> refused;
  // The name is captured by value, as the loop variable is gone by the time the listener runs.
  for (const char* name : {"Left", "Locked", "Off"})
    game.Find(name)->GetComponent<Button>()->AddRefusedListener([&refused, name] { refused.push_back(name); });
  for (const char* name : {"Left", "Locked", "Off"}) game.Tap(game.WorldBoundsOf(*game.Find(name))->Center());
  EXPECT_EQ(refused, std::vector<std::string>{"Locked"});
}

// The row LeftItAndCameBack shows that leaving a button does not cancel the press: only the place
// of the release counts.
INSTANTIATE_TEST_SUITE_P(Gestures, ButtonTest,
                         ::testing::Values(Gesture{"ReleasedOverItself", {"Left"}, {1}},
                                           Gesture{"LeftItAndCameBack", {"Left", kNowhere, "Left"}, {1}},
                                           Gesture{"ReleasedOverAnotherButton", {"Left", "Right"}, {}},
                                           Gesture{"ReleasedOutside", {"Left", kNowhere}, {}},
                                           Gesture{"PressedOutsideReleasedOverIt", {kNowhere, "Left"}, {}},
                                           Gesture{"NotInteractable", {"Locked"}, {}},
                                           Gesture{"ButtonDisabled", {"Off"}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
