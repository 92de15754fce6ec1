/*
 * Checks three kinds of scrolling against a clock stepped by hand: a strip that wraps by tile, an
 * object drifting along its own axes and a texture offset that runs round. Positions and offsets
 * are worked out from speed and elapsed time, and the quarter-second steps add up without
 * rounding, which is what lets many checks ask for exact equality.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/ScrollScript.h"
#include "game/toolkit/bgScrollling.h"
#include "tests/game/toolkit/ToolkitStage.h"

namespace game {
namespace {

using ScrollerTest = ToolkitStage;

// "Strip" starts at (1, -4) with tileSizeZ 10 and scrollSpeed 2; the clock is stepped in quarters of
// a second so that it reads the round values exactly.
TEST_F(ScrollerTest, BackgroundStripWrapsEveryTileByTheClock) {
  const auto x = [&] { return Object("Strip").transform.Position().x; };
  ClockSteps(8, 0.25f);
  ASSERT_EQ(Clock(), 2);
  // 2 s at speed 2 is 4 units to the left; at 5 s the 10 units make one whole tile and x is back
  // at 1; at 7 s 14 units wrap to 4.
  EXPECT_FLOAT_EQ(x(), 1 - 4);
  ClockSteps(12, 0.25f);
  ASSERT_EQ(Clock(), 5);
  EXPECT_EQ(x(), 1);
  ClockSteps(8, 0.25f);
  ASSERT_EQ(Clock(), 7);
  EXPECT_FLOAT_EQ(x(), 1 - 4);
  EXPECT_EQ(Object("Strip").transform.Position().y, -4);
}

TEST_F(ScrollerTest, ScrollScriptDriftsAlongItsOwnTurnedAxes) {
  engine::GameObject& sign = Object("Sign");
  sign.transform.localEulerAngles.z = 90;
  auto& drift = static_cast<ScrollScript&>(Attach("Sign", "ScrollScript"));
  // Speed and direction give (-2, 0) a second in the sign's own axes; turned by 90 degrees that is
  // (0, -2) in the world after 1 s.
  drift.speed = {2, 0};
  drift.direction = {-1, 0};
  ClockSteps(4, 0.25f);
  EXPECT_NEAR(sign.transform.Position().x, 0, 1e-5f);
  EXPECT_NEAR(sign.transform.Position().y, -2, 1e-5f);
}

// "Band" has texture offset (0.1, 0.3) and bgScrollling speed 0.25.
TEST_F(ScrollerTest, ScrollingTextureRunsByTheClockAndIsPutBackWhenDisabled) {
  engine::GameObject& band = Object("Band");
  auto& scroller = *band.GetComponent<bgScrollling>();
  auto addParticles = [&](const char* name) -> engine::ParticleSystem& {
    auto object = std::make_unique<engine::GameObject>(name);
    // The scene takes ownership of the object, so the scroller's plain pointers stay valid while
    // the scene lives.
    return harness.GetScene().AddRoot(std::move(object)).AddComponent<engine::ParticleSystem>();
  };
  scroller.collision = &addParticles("collision");
  scroller.partical1 = &addParticles("partical1");
  const auto offset = [&] { return band.GetComponent<engine::SpriteRenderer>()->textureOffset; };

  ClockSteps(2, 0.25f);
  // 0.5 s at 0.25 gives 0.125. The y offset is 0 while scrolling, not the 0.3 the band was given.
  EXPECT_EQ(offset(), (engine::Vec2{0.125f, 0}));
  for (engine::ParticleSystem* particles : {scroller.collision, scroller.partical1}) {
    EXPECT_EQ(particles->sortingOrder, 50);
    EXPECT_TRUE(particles->IsPlaying());
  }
  ClockSteps(4, 0.25f);
  EXPECT_EQ(offset(), (engine::Vec2{0.375f, 0}));
  ClockSteps(10, 0.25f);
  EXPECT_EQ(offset(), (engine::Vec2{0, 0}));  // 4 s at 0.25: one whole picture, wrapped

  bool loggedQuietly = false;
  for (const engine::LogLine& line : harness.Game().GetLog().Lines())
    if (line.text == "X1 :0.375") loggedQuietly = line.priority == engine::LogPriority::Verbose;
  EXPECT_TRUE(loggedQuietly);

  // One more step moves the offset off zero before the band is disabled.
  ClockSteps(1, 0.25f);
  band.SetActive(false);
  EXPECT_EQ(offset(), (engine::Vec2{0.1f, 0.3f}));
}

}  // namespace
}  // namespace game
