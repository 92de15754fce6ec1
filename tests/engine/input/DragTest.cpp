/*
 * Checks that adding a drag behaviour makes a sprite draggable by the pointer, and that the drag
 * can be taken away again together with its hit area. The fixture keeps a harness with a live
 * scene, and its helper puts a star with a sprite at a given point. Tests then add a behaviour,
 * drive presses and moves through the harness, and compare the star's position or remaining
 * components. The order matters: the sprite must be shaped before the behaviour is added, because
 * the area is measured against it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/input/DragBehaviour.h"
#include "engine/input/HitArea.h"
#include "engine/input/PointerDispatch.h"
#include "engine/physics/BoxArea.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr float kNear = 1e-4f;

// Stays where it is dropped for good, as pieces put into their place do.
class PlaceOnce : public ComponentOf<PlaceOnce, DragBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "DragPlaceOnce";

 protected:
  void OnDragEnd() override { RemoveWithHitArea(*this); }
};

class DragTest : public ::testing::Test {
 protected:
  DragTest() { RegisterEngineComponents(); }

  // The star picture is 2 x 2 world units.
  GameObject& Star(Vec2 at) {
    GameObject& o = game.GetScene().AddRoot(std::make_unique<GameObject>("Star"));
    o.transform.localPosition = {at.x, at.y, 0.5f};
    o.AddComponent<SpriteRenderer>().sprite = LoadSprite("Fixture/Star");
    return o;
  }
  Vec2 Position(const GameObject& o) const { return o.transform.Position().xy(); }

  Harness game{Harness::Setup{.draw = false}};
};

struct Shape {
  const char* name;
  std::function<void(GameObject&, SpriteRenderer&)> set;
};

class HitAreaShapeTest : public DragTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(HitAreaShapeTest, ADragBehaviourBringsAHitAreaCoveringTheSprite) {
  GameObject& star = Star({1, -1});
  // The shape is changed before Draggable arrives. With the object at (1, -1) and a pivot of {0,
  // 0}, the 2 x 2 picture runs from (1, -1) to (3, 1), so an area merely centred on the object
  // would fail the bounds below.
  GetParam().set(star, *star.GetComponent<SpriteRenderer>());
  star.AddComponent<Draggable>();

  const BoxArea* area = star.GetComponent<BoxArea>();
  ASSERT_NE(area, nullptr);
  Bounds hit = area->WorldBounds(), drawn = star.GetComponent<SpriteRenderer>()->WorldBounds();
  EXPECT_NEAR(hit.min.x, drawn.min.x, kNear);
  EXPECT_NEAR(hit.min.y, drawn.min.y, kNear);
  EXPECT_NEAR(hit.max.x, drawn.max.x, kNear);
  EXPECT_NEAR(hit.max.y, drawn.max.y, kNear);
  // Just inside the lower left corner, so the press lookup has to agree with the bounds and not
  // only with the object's middle.
  EXPECT_EQ(PointerDispatch::HitAt(game.GetScene(), drawn.min + Vec2{0.01f, 0.01f}), &star);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HitAreaShapeTest,
                         ::testing::Values(Shape{"AsDrawn", [](GameObject&, SpriteRenderer&) {}},
                                           Shape{"PivotAtTheBottomLeft",
                                                 [](GameObject&, SpriteRenderer& s) {
                                                   s.pivot = {0, 0};
                                                 }},
                                           Shape{"ScaledObject",
                                                 [](GameObject& o, SpriteRenderer&) {
                                                   o.transform.localScale = {2, 0.5f, 1};
                                                 }},
                                           Shape{"CustomSize",
                                                 [](GameObject&, SpriteRenderer& s) {
                                                   s.SetSize({3, 1});
                                                 }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, AnAreaOfItsOwnIsKept) {
  GameObject& star = Star({0, 0});
  star.AddComponent<BoxArea>().size = {0.5f, 0.5f};
  star.AddComponent<Draggable>();
  EXPECT_EQ(star.GetComponent<BoxArea>()->size, (Vec2{0.5f, 0.5f}));
  // Sprite, the area added by hand and Draggable; a second area would make it four.
  EXPECT_EQ(star.Components().size(), 3u);
}

TEST_F(DragTest, RemoveWithHitAreaTakesTheDragAndItsAreaAwayInOneCallEvenFromItsOwnDrop) {
  GameObject& star = Star({0, 0});
  star.AddComponent<PlaceOnce>();

  ASSERT_TRUE(game.Drag("Star", {2, 0}, 4));
  EXPECT_NEAR(Position(star).x, 2, kNear);
  EXPECT_EQ(star.GetComponent<PlaceOnce>(), nullptr);
  EXPECT_EQ(star.GetComponent<BoxArea>(), nullptr);
  EXPECT_NE(star.GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_EQ(star.Components().size(), 1u);

  // With the area gone the press finds nothing to hold, so the star must still be at x 2 and not
  // at -2.
  game.Drag("Star", {-2, 0}, 4);
  EXPECT_NEAR(Position(star).x, 2, kNear);
}

TEST_F(DragTest, TheObjectKeepsItsOffsetFromThePointerAndDoesNotJump) {
  GameObject& star = Star({1, 1});
  star.AddComponent<Draggable>();
  // Object position minus pointer position. The press lands at (1.6, 0.6), off the middle but
  // still on the star, which reaches from 0 to 2 on both axes.
  const Vec2 grip{-0.6f, 0.4f};

  game.Press(Vec2{1, 1} - grip);
  EXPECT_EQ(Position(star), (Vec2{1, 1}));
  for (int step = 1; step <= 5; ++step) {
    // At step 5 the pointer is at (3.6, 1.6), and adding the grip puts the star at (3, 2), the
    // values expected after the release.
    Vec2 pointer = Vec2{1, 1} - grip + Vec2{0.4f, 0.2f} * static_cast<float>(step);
    game.Move(pointer);
    EXPECT_NEAR(Position(star).x, pointer.x + grip.x, kNear) << "step " << step;
    EXPECT_NEAR(Position(star).y, pointer.y + grip.y, kNear) << "step " << step;
  }
  game.Release();
  EXPECT_NEAR(Position(star).x, 3, kNear);
  EXPECT_NEAR(Position(star).y, 2, kNear);
  // Compared exactly, since a drag may change x and y but must leave the depth untouched.
  EXPECT_EQ(star.transform.localPosition.z, 0.5f);

  game.Move({-3, -3});  // not held: hovering moves nothing
  EXPECT_NEAR(Position(star).x, 3, kNear);
}

}  // namespace
}  // namespace engine
