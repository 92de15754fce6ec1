/*
 * Tests calling a behaviour's operations by name, at once through SendMessage and CallMethod or
 * later through Invoke. One desk object carries a behaviour without a table and two whose tables
 * both offer "Ring". What they hear goes into one shared list, so its order shows who was reached.
 * Delayed calls are driven by stepping the harness, and the tests also check how many are still
 * waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two behaviour classes that both list "Ring", writing what they hear into a list the test owns.
class Bell : public ComponentOf<Bell, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "MethodCallBell";

  explicit Bell(std::vector<std::string>* heard = nullptr) : heard_(heard) {}
  const MethodTableBase* Methods() const override {
    static const MethodTable<Bell> table{{"Ring", &Bell::Ring}, {"Say", &Bell::Say}};
    return &table;
  }
  void Ring() { heard_->push_back("bell rings"); }
  void Say(std::string words) { heard_->push_back("bell says " + words); }

 private:
  std::vector<std::string>* heard_;
};

class Lamp : public ComponentOf<Lamp, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "MethodCallLamp";

  explicit Lamp(std::vector<std::string>* heard = nullptr) : heard_(heard) {}
  const MethodTableBase* Methods() const override {
    // The listed name counts, not the method's own: "Ring" runs Flash here, while "Flash" is a
    // name nobody knows.
    static const MethodTable<Lamp> table{{"Ring", &Lamp::Flash}};
    return &table;
  }
  void Flash() { heard_->push_back("lamp flashes"); }

 private:
  std::vector<std::string>* heard_;
};

// Has no named operations at all.
class Mute : public ComponentOf<Mute, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "MethodCallMute";
};

class MethodCallTest : public ::testing::Test {
 protected:
  MethodCallTest() {
    // Mute comes first, so a message has to get past a behaviour without operations. Bell before
    // Lamp gives the order the tests expect.
    desk.AddComponent<Mute>();
    desk.AddComponent<Bell>(&heard);
    desk.AddComponent<Lamp>(&heard);
  }
  Bell& TheBell() { return *desk.GetComponent<Bell>(); }

  Harness game{Harness::Setup{.draw = false}};
  GameObject& desk = game.GetScene().AddRoot(std::make_unique<GameObject>("Desk"));
  // Destroyed before game, so the behaviours must not write to it while the scene is taken down.
  std::vector<std::string> heard;
};

TEST_F(MethodCallTest, SendMessageReachesEveryBehaviourThatListsTheName) {
  EXPECT_TRUE(desk.SendMessage("Ring"));
  EXPECT_THAT(heard, ElementsAre("bell rings", "lamp flashes"));
  EXPECT_TRUE(desk.SendMessage("Say", std::string("hello")));
  EXPECT_THAT(heard, ElementsAre("bell rings", "lamp flashes", "bell says hello"));
}

class UnknownNameTest : public MethodCallTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnknownNameTest, IsIgnored) {
  EXPECT_FALSE(desk.SendMessage(GetParam()));
  EXPECT_FALSE(TheBell().CallMethod(GetParam()));
  TheBell().Invoke(GetParam(), 0);
  game.Frames(2);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(game.Game().GetDelayedCalls().Count(), 0u);
}

// "ring" and "Ring " miss a listed name by case or one space, so names must match exactly.
INSTANTIATE_TEST_SUITE_P(Names, UnknownNameTest, ::testing::Values("Knock", "ring", "Ring ", "", "Flash"));

TEST_F(MethodCallTest, InvokeCallsOnceWhenItsDelayIsOver) {
  // The delay ends between two frames so that rounding can't decide: 29 frames are 0.483 s, 30 are
  // 0.5 s.
  TheBell().Invoke("Ring", 0.49f);  // 29.4 frames
  game.Frames(29);
  EXPECT_THAT(heard, IsEmpty());
  game.Frames(1);
  EXPECT_THAT(heard, ElementsAre("bell rings"));
  game.Frames(60);
  EXPECT_THAT(heard, ElementsAre("bell rings"));
}

TEST_F(MethodCallTest, InvokeRunsOnTheScaledClock) {
  game.Game().GetClock().SetTimeScale(0.5f);
  TheBell().Invoke("Ring", 0.24f);  // 28.8 frames at half speed
  game.Frames(28);
  EXPECT_THAT(heard, IsEmpty());
  game.Frames(1);
  EXPECT_THAT(heard, ElementsAre("bell rings"));
}

TEST_F(MethodCallTest, APendingInvokeDiesWithItsBehaviour) {
  TheBell().Invoke("Ring", 0.1f);
  game.GetScene().Destroy(desk);
  // 0.5 s, well past the delay, so a surviving call would have rung.
  game.Frames(30);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(game.Game().GetDelayedCalls().Count(), 0u);
}

}  // namespace
}  // namespace engine
