/*
 * Drives coroutine routines frame by frame through a harness and checks when they resume and what
 * ends them. Clockwork's routines append a word to a shared list at each point they reach, so the
 * list's content and order are the evidence. The fixture hangs the component on "Hand", a child of
 * "Rig", which lets tests end routines through the object itself or its parent. Several tests also
 * check that the game's routine count falls to zero, since a silent routine could still be held.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/time/Routine.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Routines written as the game writes them: member functions that note what they reach.
class Clockwork : public ComponentOf<Clockwork, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "RoutineClockwork";

  explicit Clockwork(std::vector<std::string>* heard = nullptr) : heard_(heard) {}

  Routine Scaled(float seconds) {
    co_await WaitSeconds{seconds};
    heard_->push_back("scaled");
  }
  Routine Realtime(float seconds) {
    co_await WaitRealtime{seconds};
    heard_->push_back("realtime");
  }
  Routine Tick() {
    for (;;) {
      co_await NextFrame{};
      heard_->push_back("tick");
    }
  }
  Routine StopEverything() {
    co_await NextFrame{};
    heard_->push_back("stopping");
    // This call returns into the routine it has just stopped, so the coroutine's frame has to
    // survive until the next co_await. The body runs on to that point and is not resumed after it.
    StopAllRoutines();
    heard_->push_back("went on to its next wait");
    co_await NextFrame{};
    heard_->push_back("ran after being stopped");
  }

 private:
  // Borrowed, not owned. The default is null, and the routines use it unchecked, so running one
  // needs a component that was given a list.
  std::vector<std::string>* heard_;
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() { RegisterEngineComponents(); }

  Harness game{Harness::Setup{.draw = false}};
  // The scene owns these objects, and the references dangle once a test destroys them. Declaration
  // order matters too: game must exist before rig, and heard before clock takes its address.
  GameObject& rig = game.GetScene().AddRoot(std::make_unique<GameObject>("Rig"));
  GameObject& hand = rig.AddChild(std::make_unique<GameObject>("Hand"));
  std::vector<std::string> heard;
  Clockwork& clock = hand.AddComponent<Clockwork>(&heard);
};

TEST_F(RoutineTest, WaitSecondsResumesInTheFrameThatCrossesItsDeadline) {
  // At 60 frames a second, frame 29 ends at about 0.483 s, short of the deadline, and frame 30
  // reaches 0.5 s.
  clock.StartRoutine(clock.Scaled(0.49f));  // 29.4 frames
  game.Frames(29);
  EXPECT_THAT(heard, IsEmpty());
  game.Frames(1);
  EXPECT_THAT(heard, ElementsAre("scaled"));
}

TEST_F(RoutineTest, WaitRealtimeGoesOnWhileTheGameClockStandsStillAndWaitSecondsDoesNot) {
  game.Game().GetClock().SetTimeScale(0);
  clock.StartRoutine(clock.Scaled(0.2f));
  clock.StartRoutine(clock.Realtime(0.2f));  // 12 frames
  game.Frames(11);
  EXPECT_THAT(heard, IsEmpty());
  // Frames 12 and 13 together, which leaves one frame of slack for rounding at the exact deadline.
  game.Frames(2);
  EXPECT_THAT(heard, ElementsAre("realtime"));
  game.Frames(120);
  EXPECT_THAT(heard, ElementsAre("realtime"));

  game.Game().GetClock().SetTimeScale(1);
  // The scaled wait has gained nothing during the standstill, so its full 12 frames are counted
  // from here.
  game.Frames(11);
  EXPECT_THAT(heard, ElementsAre("realtime"));
  game.Frames(2);
  EXPECT_THAT(heard, ElementsAre("realtime", "scaled"));
}

struct Ending {
  const char* name;
  std::function<void(Harness&, GameObject& hand)> end;
  size_t ticksInTheNextFrame;  // a destroyed object lives to the end of that frame
};

class RoutineEndingTest : public RoutineTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RoutineEndingTest, EndsTheRoutinesOfTheObjectForGood) {
  clock.StartRoutine(clock.Tick());
  game.Frames(2);
  ASSERT_THAT(heard, ElementsAre("tick", "tick"));

  GetParam().end(game, hand);
  game.Frames(3);
  // A destroyed object ticks once more, giving 3, while the other endings leave it at 2.
  const size_t ticks = 2 + GetParam().ticksInTheNextFrame;
  EXPECT_EQ(heard.size(), ticks);
  EXPECT_EQ(game.Game().GetRoutines().Count(), 0u);

  // Coming back does not bring a routine back either.
  if (GameObject* back = game.GetScene().FindAny("Hand")) {
    // The object is looked up again because hand may refer to a destroyed one. Both flags are set,
    // as either the object or its parent may have been switched off.
    back->SetActive(true);
    back->Parent()->SetActive(true);
  }
  // A routine that had survived would add three more ticks here.
  game.Frames(3);
  EXPECT_EQ(heard.size(), ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RoutineEndingTest,
    ::testing::Values(
        Ending{"ObjectDestroyed", [](Harness& game, GameObject& hand) { game.GetScene().Destroy(hand); }, 1},
        Ending{"ParentDestroyed", [](Harness& game, GameObject& hand) { game.GetScene().Destroy(*hand.Parent()); }, 1},
        Ending{"ObjectDeactivated", [](Harness&, GameObject& hand) { hand.SetActive(false); }, 0},
        Ending{"ParentDeactivated", [](Harness&, GameObject& hand) { hand.Parent()->SetActive(false); }, 0},
        Ending{"SceneReplaced",
               [](Harness& game, GameObject&) {
                 game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "empty-room.json");
               },
               0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ARoutineStartedOnAnInactiveObjectDoesNotRun) {
  // Hand's own flag stays on; it is inactive only through its parent. The start is dropped and not
  // postponed, so reactivating the parent brings no ticks.
  rig.SetActive(false);
  clock.StartRoutine(clock.Tick());
  rig.SetActive(true);
  game.Frames(3);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(game.Game().GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesFromInsideARoutineEndsItAndItsSiblingsSafely) {
  clock.StartRoutine(clock.StopEverything());
  clock.StartRoutine(clock.Tick());  // due in the same frame, after the one that stops it
  game.Frames(4);
  // No "tick" appears, although that routine was due in the same frame: routines run in the order
  // they were started, and the first had already stopped it.
  EXPECT_THAT(heard, ElementsAre("stopping", "went on to its next wait"));
  EXPECT_EQ(game.Game().GetRoutines().Count(), 0u);
}

}  // namespace
}  // namespace engine
