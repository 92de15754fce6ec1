/*
 * Checks MotionKit, which moves, turns, scales and colours objects found by name. Most tests take
 * their operation from a table as a lambda, apply it to an object on the stage and read the
 * transform or sprite back. Motions need frames to run between the call and the check, while the
 * setters are checked with no frame in between. Durations are turned into frame counts at 60
 * frames per second. A small component added to the controller records the calls made when a
 * motion ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "game/toolkit/MotionKit.h"
#include "tests/game/toolkit/ToolkitStage.h"

namespace game {
namespace {

using engine::Vec2;

class MotionKitTest : public ToolkitStage {
 protected:
  engine::Transform& TransformOf(const std::string& name) { return Object(name).transform; }
  engine::SpriteRenderer& SpriteOf(const std::string& name) {
    return *Object(name).GetComponent<engine::SpriteRenderer>();
  }

  MotionKit kit;
};

// ---- space: which position or angle each operation drives ----

enum class Space { Local, World };

struct SpaceCase {
  const char* name;
  // Has to aim at "Door" and finish within the 1.1 s that the test waits.
  std::function<void(const MotionKit&)> call;
  Space space;
  bool angle;  // false: the x, y position (3, -1); true: the z angle 40
  friend void PrintTo(const SpaceCase& c, std::ostream* os) { *os << c.name; }
};

class MotionSpaceTest : public MotionKitTest, public ::testing::WithParamInterface<SpaceCase> {};

// "Door" sits under a parent that is moved, turned 90 degrees and doubled, so local and world differ.
TEST_P(MotionSpaceTest, DrivesTheSpaceItsOperationNames) {
  GetParam().call(kit);
  harness.Seconds(1.1f);
  const engine::Transform& door = TransformOf("Door");
  if (GetParam().angle) {
    // The parent's turn keeps the two readings 90 degrees apart, so driving the wrong one cannot
    // pass by chance.
    const float angle = GetParam().space == Space::Local ? door.localEulerAngles.z : door.EulerAngles().z;
    EXPECT_NEAR(angle, 40, 1e-4f);
    return;
  }
  const Vec2 p = GetParam().space == Space::Local ? door.localPosition.xy() : door.Position().xy();
  EXPECT_NEAR(p.x, 3, 1e-5f);
  EXPECT_NEAR(p.y, -1, 1e-5f);
}

// The timed moves last 1 s, and the speeds are high enough to end sooner: 40 degrees at 400 per
// second take 0.1 s. The loop operations get the loop code 0, which runs once, so they too are at
// rest on the target when they are read.
INSTANTIATE_TEST_SUITE_P(
    Operations, MotionSpaceTest,
    ::testing::Values(
        SpaceCase{"Moves", [](const MotionKit& k) { k.Moves("Door", 3, -1, 1, 0, 21); }, Space::Local, false},
        SpaceCase{"MovesSpeed", [](const MotionKit& k) { k.MovesSpeed("Door", 3, -1, 50, 0, 21); }, Space::World,
                  false},
        SpaceCase{"MovesLoop", [](const MotionKit& k) { k.MovesLoop("Door", 3, -1, 1, 0, 21, 0); }, Space::World,
                  false},
        SpaceCase{"Rotations", [](const MotionKit& k) { k.Rotations("Door", 40, 1, 0, 21); }, Space::World, true},
        SpaceCase{"RotationsSpeed", [](const MotionKit& k) { k.RotationsSpeed("Door", 40, 400, 0, 21); }, Space::Local,
                  true},
        SpaceCase{"RotationsLoop", [](const MotionKit& k) { k.RotationsLoop("Door", 40, 400, 0, 21, 0); }, Space::Local,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MotionKitTest, ScalesMovesOnlyXAndYAndLeavesAZeroZ) {
  kit.Scales("Door", 0.3501541f, 0.2548364f, 0.5f, 0, 30);
  harness.Seconds(0.6f);
  // Compared exactly, which works because a finished motion lands on the target values themselves
  // and not merely near them.
  EXPECT_EQ(TransformOf("Door").localScale, (engine::Vec3{0.3501541f, 0.2548364f, 0}));
}

// ---- speed, completion ----

// Stands for a station controller: records each completion with the frame it came in and what
// the moving object showed then. The empty name is listed so that calling it anyway is caught.
class Probe : public engine::ComponentOf<Probe, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Probe";
  // Lists the methods that can be called by name, which is how a motion's end reaches Arrived. The
  // table is built on first use and shared by all probes.
  const engine::MethodTableBase* Methods() const override {
    static const engine::MethodTable<Probe> table{{"Arrived", &Probe::Arrived}, {"", &Probe::Arrived}};
    return &table;
  }
  // Runs in the middle of the frame's update, so it captures the value at the moment of the call
  // and not at the end of the frame.
  void Arrived() { calls.push_back({engine::GameClock().FrameCount(), read()}); }

  struct Call {
    uint64_t frame;
    float value;
  };
  std::vector<Call> calls;
  // Must be set before a motion can end, since calling an empty std::function throws.
  std::function<float()> read;
};

struct SpeedCase {
  const char* name;
  // Starts a motion whose distance over its speed is 2 s, calling "Arrived" on the controller.
  std::function<void(const MotionKit&, engine::GameObject* controller)> call;
  // Picks the one component that the motion changes; start and target are values of this reading.
  std::function<float(const engine::Transform&)> read;
  float start;
  float target;
  friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
};

class MotionSpeedTest : public MotionKitTest, public ::testing::WithParamInterface<SpeedCase> {};

// Follows a motion for 150 frames, 30 more than it should need, so that a late end or a second
// completion is still noticed. The frame in which the value first equals the target is found
// independently of the probe and then compared with the frame the probe recorded.
TEST_P(MotionSpeedTest, SpeedGivesTheDurationAndTheCompletionComesOnceOnTarget) {
  const SpeedCase& c = GetParam();
  engine::GameObject& controller = Object("Controller");
  Probe& probe = controller.AddComponent<Probe>();
  const engine::Transform& sign = TransformOf("Sign");
  // Refers to locals of this test, so it may be called only while the test body runs.
  probe.read = [&] { return c.read(sign); };
  c.call(kit, &controller);
  // A motion without a callback name calls nobody when it ends, not even an operation called "".
  kit.FadeSlow("Panel", 1, 0.5f, 0, 21, "", &controller);

  std::optional<uint64_t> landed;
  for (int frame = 1; frame <= 150; ++frame) {
    harness.Frames(1);
    if (frame == 60) {
      // Frame 60 is half of the 2 s. The tolerance is 2 percent of the distance, so 0.06 for the
      // move from 0 to 3.
      EXPECT_NEAR(c.read(sign), (c.start + c.target) / 2, 0.02f * std::abs(c.target - c.start)) << "not halfway";
    }
    // An exact match is wanted here: coming close is not landing, and only the first match counts.
    if (!landed && c.read(sign) == c.target) landed = harness.FrameCount();
  }
  ASSERT_TRUE(landed);
  EXPECT_NEAR(static_cast<float>(*landed), 120, 1);
  ASSERT_EQ(probe.calls.size(), 1u);
  // The completion must come in the very frame of the landing, and the next check shows that the
  // target was already in place when it was called.
  EXPECT_EQ(probe.calls[0].frame, *landed);
  EXPECT_EQ(probe.calls[0].value, c.target);
}

// Each row divides out to 2 s: 3 units at 1.5, 90 degrees at 45, and a scale going from 1 to 2 at
// 0.5 per second. The sign of the turn does not affect its duration.
INSTANTIATE_TEST_SUITE_P(Operations, MotionSpeedTest,
                         ::testing::Values(SpeedCase{"MovesSpeed",
                                                     [](const MotionKit& k, engine::GameObject* to) {
                                                       k.MovesSpeed("Sign", 3, 0, 1.5f, 0, 21, "Arrived", to);
                                                     },
                                                     [](const engine::Transform& t) { return t.Position().x; }, 0, 3},
                                           SpeedCase{"RotationsSpeed",
                                                     [](const MotionKit& k, engine::GameObject* to) {
                                                       k.RotationsSpeed("Sign", -90, 45, 0, 21, "Arrived", to);
                                                     },
                                                     [](const engine::Transform& t) { return t.localEulerAngles.z; }, 0,
                                                     -90},
                                           SpeedCase{"ScalesSpeed",
                                                     [](const MotionKit& k, engine::GameObject* to) {
                                                       k.ScalesSpeed("Sign", 1, 2, 0.5f, 0, 21, "Arrived", to);
                                                     },
                                                     [](const engine::Transform& t) { return t.localScale.y; }, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- loops ----

struct LoopCase {
  const char* name;
  // 0 runs once, 1 starts over from the beginning, 2 goes back and forth, and a code outside these
  // runs once.
  int loop;
  float x125, x175;           // x at 1.25 s and 1.75 s of a 1 s move from 0 to 4
  std::optional<float> x200;  // and at 2 s, where a restarting loop is on its seam
  friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class MotionLoopTest : public MotionKitTest, public ::testing::WithParamInterface<LoopCase> {};

// Samples one motion at 75, 105 and 120 frames, which is 1.25, 1.75 and 2 s. The first two lie
// within the second pass, where the loop codes give different positions.
TEST_P(MotionLoopTest, LoopCodesRepeatOrRunOnce) {
  kit.MovesLoop("Sign", 4, 0, 1, 0, 21, GetParam().loop);
  const auto x = [&] { return TransformOf("Sign").Position().x; };
  harness.Frames(75);
  EXPECT_NEAR(x(), GetParam().x125, 1e-3f);
  harness.Frames(30);
  EXPECT_NEAR(x(), GetParam().x175, 1e-3f);
  harness.Frames(15);
  // A restarting loop may stand at either end in this frame, so its case leaves the value out.
  if (GetParam().x200) {
    EXPECT_NEAR(x(), *GetParam().x200, 1e-3f);
  }
}

// The move covers 4 units per second. A quarter into the second pass a restart is at 1 and a
// ping-pong, on its way back, at 4 - 1 = 3; at three quarters they are at 3 and 1.
INSTANTIATE_TEST_SUITE_P(Codes, MotionLoopTest,
                         ::testing::Values(LoopCase{"Once", 0, 4, 4, 4}, LoopCase{"Restart", 1, 1, 3, std::nullopt},
                                           LoopCase{"PingPongBackToStart", 2, 3, 1, 0},
                                           LoopCase{"UnknownRunsOnce", 7, 4, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- colours ----

TEST_F(MotionKitTest, FadeSlowMakesAHiddenMaterialAppearOverItsTimeAfterItsDelay) {
  // The numbers are the target alpha 1, a duration of 1 s and a delay of 0.5 s. The alpha is
  // therefore still 0 at 0.4 s, half way at 1 s, and full from 1.5 s on.
  kit.FadeSlow("Panel", 1, 1, 0.5f, 21);
  const auto alpha = [&] { return SpriteOf("Panel").materialColor.a; };
  harness.Seconds(0.4f);
  EXPECT_EQ(alpha(), 0);
  harness.Seconds(0.6f);
  EXPECT_NEAR(alpha(), 0.5f, 0.02f);
  harness.Seconds(0.6f);
  EXPECT_EQ(alpha(), 1);
  // The fade works on the material's colour alone; the sprite's own tint stays as it was.
  EXPECT_EQ(SpriteOf("Panel").tint, engine::Color::White());
}

struct SetterCase {
  const char* name;
  std::function<void(const MotionKit&)> call;
  // Gets the object after the call, with no frame run in between.
  std::function<void(engine::GameObject& door)> check;
  friend void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }
};

class MotionSetterTest : public MotionKitTest, public ::testing::WithParamInterface<SetterCase> {};

// Because no time passes, an operation that only started a motion would fail here.
TEST_P(MotionSetterTest, AppliesAtOnce) {
  GetParam().call(kit);
  GetParam().check(Object("Door"));
}

// Stands outside the fixture because the lambdas in the table below have no fixture object to call
// SpriteOf on.
engine::SpriteRenderer& Sprite(engine::GameObject& o) {
  return *o.GetComponent<engine::SpriteRenderer>();
}

// The colour cases check tint and material separately, since a setter that touched the wrong one
// could look the same on screen. "Door" has a parent turned by 90 degrees, so a world angle of 30
// has to be stored as 30 - 90 = -60 locally.
INSTANTIATE_TEST_SUITE_P(
    Operations, MotionSetterTest,
    ::testing::Values(
        SetterCase{"ClrIngredientsIsOpaqueRed", [](const MotionKit& k) { k.ClrIngredients("Door", 255, 0, 0, 255); },
                   [](engine::GameObject& o) {
                     // Channels are given from 0 to 255 and stored from 0 to 1.
                     EXPECT_EQ(Sprite(o).tint, (engine::Color{1, 0, 0, 1}));
                   }},
        SetterCase{"ClrRendrerTintsOnly", [](const MotionKit& k) { k.ClrRendrer("Door", 0); },
                   [](engine::GameObject& o) {
                     EXPECT_EQ(Sprite(o).tint, (engine::Color{1, 1, 1, 0}));
                     EXPECT_EQ(Sprite(o).materialColor, engine::Color::White());
                   }},
        SetterCase{"ClrRendrerMaterialLeavesTheTint", [](const MotionKit& k) { k.ClrRendrerMaterial("Door", 0.25f); },
                   [](engine::GameObject& o) {
                     EXPECT_EQ(Sprite(o).materialColor, (engine::Color{1, 1, 1, 0.25f}));
                     EXPECT_EQ(Sprite(o).tint, engine::Color::White());
                   }},
        SetterCase{"LocalScaleZeroesZ", [](const MotionKit& k) { k.LocalScale("Door", 0.5f, 2); },
                   [](engine::GameObject& o) {
                     EXPECT_EQ(o.transform.localScale, (engine::Vec3{0.5f, 2, 0}));
                   }},
        SetterCase{"EulerAngleRotationIsWorld", [](const MotionKit& k) { k.EulerAngleRotation("Door", 0, 0, 30); },
                   [](engine::GameObject& o) {
                     EXPECT_NEAR(o.transform.EulerAngles().z, 30, 1e-4f);
                     EXPECT_NEAR(o.transform.localEulerAngles.z, -60, 1e-4f);
                   }},
        SetterCase{"SortingOrders", [](const MotionKit& k) { k.SortingOrders("Door", 17); },
                   [](engine::GameObject& o) { EXPECT_EQ(Sprite(o).sortingOrder, 17); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- names and codes it cannot use ----

TEST_F(MotionKitTest, InactiveOrMissingNamesAreIgnoredAndUnknownEasesRunLinear) {
  kit.Moves("Nobody", 1, 1, 1, 0, 21);
  kit.Moves("Hidden", 0, 0, 1, 0, 21);
  // Neither call may leave a motion behind, for the missing name or for the inactive object.
  EXPECT_EQ(harness.Game().GetTweens().Count(), 0u);

  kit.Moves("Sign", 4, 0, 1, 0, 99);
  // Half of the 1 s move, where a straight run from 0 to 4 stands at 2.
  harness.Frames(30);
  EXPECT_NEAR(TransformOf("Sign").localPosition.x, 2, 1e-3f);
}

}  // namespace
}  // namespace game
