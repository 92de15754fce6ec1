/*
 * Runs visual effects frame by frame and compares the transforms and sprite alphas they produce
 * with values worked out from their speeds. A table of samples covers the steady motions, while
 * the blinking tests collect the frames at which a sprite's alpha changes and look at the gaps.
 * The last tests switch objects on late and load a whole scene of effects. All the frame numbers
 * assume 60 frames per second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/BlinkEffect.h"
#include "tests/game/toolkit/ToolkitStage.h"

namespace game {
namespace {

// ---- the self-running motions, each attached by its scene name to the plain "Sign" at (0, 0) ----

enum class Reading { X, Y, ScaleX, ScaleY, Angle };

float Read(const engine::Transform& t, Reading reading) {
  switch (reading) {
    case Reading::X:
      return t.Position().x;
    case Reading::Y:
      return t.Position().y;
    case Reading::ScaleX:
      return t.localScale.x;
    case Reading::ScaleY:
      return t.localScale.y;
    case Reading::Angle:
      return t.EulerAngles().z;
  }
  // Reached only by a value outside the enum; NAN then fails any EXPECT_NEAR it is compared in.
  return NAN;
}

const char* Name(Reading reading) {
  // Indexed by the enum's value, so the order here must follow the order of Reading.
  static const char* names[] = {"X", "Y", "ScaleX", "ScaleY", "Angle"};
  return names[static_cast<int>(reading)];
}

struct Sample {
  // Counted from the moment the behaviour is attached. Samples must be listed in rising order,
  // because the test runs only the difference to the one before.
  int frame;
  float value;
};

struct MotionCase {
  const char* behaviour;
  Reading reading;
  std::vector<Sample> samples;
  friend void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.behaviour << " " << Name(c.reading); }
};

class SelfRunningMotionTest : public ToolkitStage, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(SelfRunningMotionTest, FollowsItsRequest) {
  Attach("Sign", GetParam().behaviour);
  int now = 0;
  for (const Sample& s : GetParam().samples) {
    // Samples at 30, 60 and 90 become three steps of 30 frames.
    harness.Frames(s.frame - now);
    now = s.frame;
    // Far turns carry the float sum of many frames: the tolerance grows with the value.
    const float tolerance = 2e-3f + 1e-4f * std::abs(s.value);
    EXPECT_NEAR(Read(Object("Sign").transform, GetParam().reading), s.value, tolerance) << "at frame " << s.frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Behaviours, SelfRunningMotionTest,
                         ::testing::Values(
                             // 0.2 down and back every second, and never sideways
                             MotionCase{"DownArrowEffect", Reading::Y, {{30, -0.2f}, {60, 0}, {90, -0.2f}}},
                             MotionCase{"DownArrowEffect", Reading::X, {{15, 0}, {45, 0}}},
                             MotionCase{"LeftArrowEffect", Reading::X, {{30, 0.2f}, {60, 0}}},
                             // x only, at 0.1 per second
                             MotionCase{"ArrowEffect", Reading::ScaleX, {{12, 0.98f}, {24, 1}}},
                             MotionCase{"ArrowEffect2", Reading::ScaleX, {{60, 0.9f}, {120, 0.8f}, {180, 0.9f}}},
                             MotionCase{"ArrowEffect2", Reading::ScaleY, {{60, 1}, {120, 1}}},
                             MotionCase{"ScaleBtnEffect", Reading::ScaleY, {{30, 1.1f}, {60, 1}}},
                             // tipped to +5 first, then swinging to -5 at 45 degrees per second and back
                             MotionCase{"ButtonEffect", Reading::Angle, {{15, -3.75f}, {30, 2.5f}}},
                             // straight towards -1080, not cut short by whole turns
                             MotionCase{"LoopRotate", Reading::Angle, {{60, -45}, {120, -90}, {600, -450}}},
                             MotionCase{"Rotation", Reading::Angle, {{60, -15}, {120, -35}}}),
                         [](const auto& info) { return std::string(info.param.behaviour) + Name(info.param.reading); });

// ---- blinking ----

class BlinkTest : public ToolkitStage {
 protected:
  float Alpha(const std::string& name) { return Object(name).GetComponent<engine::SpriteRenderer>()->tint.a; }
  struct Change {
    uint64_t frame;
    float alpha;
  };
  // Looks once after each frame, so the starting alpha is not recorded and a change undone within
  // the same frame goes unseen.
  std::vector<Change> Changes(const std::string& name, int frames) {
    std::vector<Change> changes;
    float last = Alpha(name);
    for (int i = 0; i < frames; ++i) {
      harness.Frames(1);
      // The assignment inside the braces also moves last on, so each change is recorded once.
      if (Alpha(name) != last) changes.push_back({harness.FrameCount(), last = Alpha(name)});
    }
    return changes;
  }
};

TEST_F(BlinkTest, ReadyEffectShowsAndHidesEveryFifthOfASecond) {
  // A change every 12 frames falls on 12, 24 and so on to 120, which makes ten; the next, at 132,
  // lies beyond the 130 frames.
  const std::vector<Change> changes = Changes("Blinker", 130);
  ASSERT_EQ(changes.size(), 10u);
  // This is the harness's own frame count, not one started by Changes, so frames run beforehand
  // would shift it.
  EXPECT_NEAR(static_cast<float>(changes[0].frame), 12, 1);
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].alpha, i % 2 ? 0 : 1);
    if (i == 0) continue;
    EXPECT_NEAR(static_cast<float>(changes[i].frame - changes[i - 1].frame), 12, 1) << "change " << i;
  }
}

TEST_F(BlinkTest, BlinkEffectTwinklesAtRandomWaitsOfUpToASecond) {
  auto& blink = static_cast<BlinkEffect&>(Attach("Sign", "BlinkEffect"));
  EXPECT_EQ(Alpha("Sign"), 0);
  // Ten seconds with waits of at most a second leave room for at least nine changes, well above
  // the six demanded below. That check also keeps the gaps from being empty when their extremes
  // are read.
  const std::vector<Change> changes = Changes("Sign", 600);
  ASSERT_GT(changes.size(), 6u);
  std::vector<uint64_t> gaps;
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].alpha, i % 2 ? 0 : 1);
    if (i > 0) gaps.push_back(changes[i].frame - changes[i - 1].frame);
  }
  // One second is 60 frames, plus one because a change can only show on a whole frame.
  EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), 61u);
  // Equal extremes would mean a fixed rhythm instead of random waits.
  EXPECT_NE(*std::min_element(gaps.begin(), gaps.end()), *std::max_element(gaps.begin(), gaps.end()));
  EXPECT_GE(blink.time, 0);
  EXPECT_LE(blink.time, 1);
}

// ---- an object switched on later starts its effect then ----

TEST_F(BlinkTest, EffectsOnAnObjectSwitchedOnLaterStartWhenItIs) {
  Attach("Hidden", "LoopRotate");
  harness.Seconds(1);
  engine::GameObject& hidden = *harness.Find("Hidden");
  EXPECT_EQ(hidden.transform.EulerAngles().z, 0);
  hidden.SetActive(true);
  harness.Seconds(1);
  // The wheel turns 0.75 degrees per frame, so a tolerance of 1 allows a start one frame late.
  EXPECT_NEAR(hidden.transform.EulerAngles().z, -45, 1);

  // Switched off and on again, the blink picks up from the new moment instead of dying.
  Object("Blinker").SetActive(false);
  harness.Seconds(1);
  Object("Blinker").SetActive(true);
  // The rhythm begins anew: shown at 12, hidden at 24, shown at 36. Looking after 18, 30 and 42
  // frames hits the middle of each phase, so a frame of rounding does not matter.
  harness.Frames(18);
  EXPECT_EQ(Alpha("Blinker"), 1);
  harness.Frames(12);
  EXPECT_EQ(Alpha("Blinker"), 0);
  harness.Frames(12);
  EXPECT_EQ(Alpha("Blinker"), 1);
}

// ---- the showcase scene ----

using ShowcaseTest = BlinkTest;

TEST_F(ShowcaseTest, EveryEffectRuns) {
  harness.LoadSceneFile(std::string(BUSY_TEST_FIXTURES) + "/toolkit/effects.json");
  // Taken before any time passes, since the later checks measure the distance from these starting
  // points.
  const engine::Vec3 arrowStart = Object("Arrow").transform.Position();
  const engine::Vec3 hillsStart = Object("Hills").transform.Position();
  harness.Seconds(2.25f);
  // A quarter of a second into its second bob: halfway along an ease-out curve.
  EXPECT_NEAR(Object("Arrow").transform.Position().y, arrowStart.y - 0.2f * std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(Object("Hills").transform.Position().x, hillsStart.x - 1.8f, 0.02f);
  // The same 45 degrees per second as LoopRotate in the table: 45 * 2.25 = 101.25, not folded into
  // a half turn.
  EXPECT_NEAR(Object("Wheel").transform.EulerAngles().z, -101.25f, 0.1f);
  EXPECT_NEAR(Object("PlayBtn").transform.localScale.x, 0.8f + 0.025f, 1e-3f);
  EXPECT_GT(Object("Clouds").GetComponent<engine::SpriteRenderer>()->textureOffset.x, 0.04f);
  // Whether a star is lit at this moment is left open; it must only be fully on or fully off.
  for (const char* star : {"Star", "Star2", "Star3"}) {
    const float alpha = Alpha(star);
    EXPECT_TRUE(alpha == 0 || alpha == 1) << star;
  }
}

}  // namespace
}  // namespace game
