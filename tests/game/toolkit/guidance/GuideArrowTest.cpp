#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/ArrowBob.h"
#include "game/toolkit/guidance/GuideArrow.h"
#include "game/toolkit/MotionKit.h"
#include "tests/game/toolkit/ToolkitStage.h"

namespace game {
namespace {

class GuideArrowTest : public ToolkitStage {
 protected:
  engine::GameObject& Arrow() { return Object("Arrow"); }
  float Alpha() { return Arrow().GetComponent<engine::SpriteRenderer>()->tint.a; }
  template <class Effect>
  int Count() {
    int n = 0;
    for (const auto& c : Arrow().Components()) n += !c->IsDestroyed() && dynamic_cast<Effect*>(c.get());
    return n;
  }

  struct Travel {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  };
  // Where the arrow goes over one second of bobbing.
  Travel OneBob() {
    Travel t;
    for (int i = 0; i < 60; ++i) {
      harness.Frames(1);
      const engine::Vec3 p = Arrow().transform.Position();
      t = {std::min(t.minX, p.x), std::max(t.maxX, p.x), std::min(t.minY, p.y), std::max(t.maxY, p.y)};
    }
    return t;
  }
  void ExpectBobbingAt(float x, float y) {
    const Travel t = OneBob();
    EXPECT_EQ(t.minX, x);
    EXPECT_EQ(t.maxX, x);
    EXPECT_NEAR(t.maxY, y, 1e-3f);
    EXPECT_NEAR(t.minY, y - 0.2f, 1e-3f);
  }
};

// The stage's arrow starts out bobbing sideways (LeftArrowEffect); placing it replaces that too.
TEST_F(GuideArrowTest, TwoPlacementsInOneFrameLeaveOneBobAtTheSecondPoint) {
  harness.Frames(10);
  PlaceGuideArrow(-2, 1);
  PlaceGuideArrow(3, -1.5f);
  harness.Frames(1);
  EXPECT_EQ(Count<DownArrowEffect>(), 1);
  EXPECT_EQ(Count<LeftArrowEffect>(), 0);
  ExpectBobbingAt(3, -1.5f);
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(GuideArrowTest, ACallersHidingTintLastsUntilTheNextPlacement) {
  PlaceGuideArrow(1, 2);
  harness.Frames(5);
  MotionKit().Clr("Arrow", 0);
  const Travel hidden = OneBob();
  EXPECT_LT(hidden.minY, 1.9f);  // still bobbing while out of sight
  EXPECT_EQ(Alpha(), 0);
  PlaceGuideArrow(-1, 2);
  EXPECT_EQ(Alpha(), 1);
}

// Placed again and again at any moment of its bob, the arrow always bobs from the point itself.
TEST_F(GuideArrowTest, ManyPlacementsNeverDrift) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> gap(1, 40);
  for (int i = 0; i < 25; ++i) {
    PlaceGuideArrow(1, 2);
    harness.Frames(gap(random));
  }
  PlaceGuideArrow(1, 2);
  ExpectBobbingAt(1, 2);
  EXPECT_EQ(Count<DownArrowEffect>(), 1);
}

}  // namespace
}  // namespace game
