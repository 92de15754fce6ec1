/*
 * Drives the pointer through a harness with drawing off and checks who hears each press, drag and
 * release. Handlers, button listeners and a per-frame probe append short strings to one list owned
 * by the fixture, and the tests compare that list in order, so a missing, repeated or misdirected
 * event fails. The base fixture builds boxes in code; the fixtures derived from it reuse its
 * harness and list, either stacking such boxes or loading a scene that lays interface over the
 * world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes the pointer events its object receives, and where the last one was.
class Touchable : public ComponentOf<Touchable, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "PointerTouchable";

  // Note writes through this pointer without a check, so a Touchable that is to hear events needs
  // a list.
  explicit Touchable(std::vector<std::string>* heard = nullptr) : heard_(heard) {}
  Vec2 last;
  bool destroyOnDown = false;

  void OnPointerDown(const PointerEvent& e) override {
    Note("down", e);
    // Destroy frees the object only at the end of the frame, so this handler still returns into a
    // live component.
    if (destroyOnDown) gameObject().GetScene()->Destroy(gameObject());
  }
  void OnPointerDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }

 private:
  void Note(const char* what, const PointerEvent& e) {
    heard_->push_back(gameObject().name + " " + what);
    last = e.world;
  }
  std::vector<std::string>* heard_;
};

class PointerTest : public ::testing::Test {
 protected:
  PointerTest() { RegisterEngineComponents(); }

  // The hit area reaches 1 unit to each side of `at`: a box at x = -3 covers x from -4 to -2. The
  // scene owns the object, and the reference is good until it is destroyed.
  GameObject& Box(const std::string& name, Vec2 at, int sortingOrder = 0) {
    GameObject& o = game.GetScene().AddRoot(std::make_unique<GameObject>(name));
    o.transform.localPosition = {at.x, at.y, 0};
    o.AddComponent<SpriteRenderer>().sortingOrder = sortingOrder;
    o.AddComponent<BoxArea>().size = {2, 2};
    o.AddComponent<Touchable>(&heard);
    return o;
  }

  Harness game{Harness::Setup{.draw = false}};
  // Goes before `game` does, since members are destroyed in reverse order, so components must not
  // write to it during teardown.
  std::vector<std::string> heard;
};

TEST_F(PointerTest, DownDragAndUpGoToTheObjectPressedEvenAfterThePointerLeftIt) {
  GameObject& a = Box("A", {-3, 0});
  Box("B", {3, 0});

  game.Press({-3, 0.5f});
  game.Move({0, 0});
  game.Move({3, 0});  // over B
  game.Release();

  EXPECT_THAT(heard, ElementsAre("A down", "A drag", "A drag", "A up"));
  // Release takes no position, so the up event carries that of the last move, x = 3.
  EXPECT_NEAR(a.GetComponent<Touchable>()->last.x, 3, 1e-4f);
  EXPECT_NEAR(a.GetComponent<Touchable>()->last.y, 0, 1e-4f);
}

TEST_F(PointerTest, APressBesideEveryHitAreaReachesNothing) {
  Box("A", {-3, 0});
  // The box ends at x = -2, so this lands 0.1 beyond its edge.
  game.Tap({-1.9f, 0});
  game.Press({-1.9f, 0});
  // Moving onto the box with the pointer held must not make it the target: that is settled when
  // the press begins.
  game.Move({-3, 0});
  game.Release();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnObjectAndTheRestOfThePressGoesNowhere) {
  Box("A", {0, 0}).GetComponent<Touchable>()->destroyOnDown = true;
  game.Press({0, 0});
  game.Move({1, 0});
  game.Release();
  EXPECT_THAT(heard, ElementsAre("A down"));
  // FindAny also finds inactive objects, so null here means destroyed and not just switched off.
  EXPECT_EQ(game.GetScene().FindAny("A"), nullptr);
}

struct Stack {
  const char* name;
  std::vector<int> sortingOrders;  // overlapping boxes, in hierarchy order
  // Name of the box expected to win; boxes are lettered from A in hierarchy order.
  std::string pressed;
};

class TopmostTest : public PointerTest, public ::testing::WithParamInterface<Stack> {};

TEST_P(TopmostTest, TheHighestSortingOrderTakesThePress) {
  // Boxes stand at x = 0, 0.5 and 1, covering -1 to 1, -0.5 to 1.5 and 0 to 2, so the tap at 0.6
  // is inside each and only the order decides.
  for (size_t i = 0; i < GetParam().sortingOrders.size(); ++i)
    Box(std::string(1, static_cast<char>('A' + i)), {0.5f * i, 0}, GetParam().sortingOrders[i]);
  game.Tap({0.6f, 0.2f});
  EXPECT_THAT(heard, ElementsAre(GetParam().pressed + " down", GetParam().pressed + " up"));
}

// The case names become test names, which GoogleTest requires to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Stacks, TopmostTest,
                         ::testing::Values(Stack{"HigherComesLater", {1, 3}, "B"},
                                           Stack{"HigherComesFirst", {3, 1}, "A"},
                                           Stack{"HighestInTheMiddle", {1, 5, 2}, "B"},
                                           Stack{"NegativeOrders", {-1, -4}, "A"},
                                           Stack{"TieGoesToTheOneDrawnLast", {2, 2}, "B"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Cover {
  const char* target;
  bool reached;
};

class InterfaceCoverTest : public PointerTest, public ::testing::WithParamInterface<Cover> {};

// Each world box of the fixture has a picture of the canvas over it, one that takes presses, one
// that lets them through, and one that is inactive.
TEST_P(InterfaceCoverTest, APictureOfTheInterfaceOverTheWorldTakesThePress) {
  game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "ui-over-world.json");
  GameObject& target = *game.Find(GetParam().target);
  // Only the world box records, so a press taken by the picture above it leaves the list empty.
  target.AddComponent<Touchable>(&heard);

  game.Tap(target.transform.Position().xy());
  if (GetParam().reached)
    EXPECT_THAT(heard, ElementsAre(target.name + " down", target.name + " up"));
  else
    EXPECT_THAT(heard, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Covers, InterfaceCoverTest,
                         ::testing::Values(Cover{"Covered", false}, Cover{"UnderGlass", true},
                                           Cover{"UnderInactivePanel", true}),
                         [](const auto& info) { return std::string(info.param.target); });

// Tests the world for a press in its own per-frame step, as a station's sprite hit test does.
class WorldPressProbe : public ComponentOf<WorldPressProbe, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "WorldPressProbe";
  explicit WorldPressProbe(std::vector<std::string>* heard = nullptr) : heard_(heard) {}
  void Update() override {
    // Polled each frame, so a press reported for two frames would be written twice.
    if (GameInput().PointerPressedOnWorld()) heard_->push_back("world press");
  }

 private:
  std::vector<std::string>* heard_;
};

// A press and its release in one frame (a quick click) or in two (a tap).
class OnePressOneTargetTest : public PointerTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Runs after the base constructor has registered the engine's components. Two listeners stand in
  // the world, one for hit area events and one polling, so a press leaking through by either way
  // shows up in the list.
  void SetUp() override {
    game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "press-layers.json");
    game.Find("UnderCloser")->AddComponent<Touchable>(&heard);
    game.GetScene().AddRoot(std::make_unique<GameObject>("Station")).AddComponent<WorldPressProbe>(&heard);
  }
  Button& ButtonNamed(const std::string& name) { return *game.Find(name)->GetComponent<Button>(); }
  // True presses and releases within one frame, false spreads them over two.
  void PressAt(Vec2 world) { GetParam() ? game.Click(world) : game.Tap(world); }
};

// A button that closes itself (a dialog's "No") uncovers the world where the press was: the
// world's hit areas and hit tests must not take that same press as well.
TEST_P(OnePressOneTargetTest, AButtonOverTheWorldIsTheOnlyOneToTakeThePress) {
  Button& closer = ButtonNamed("Closer");
  closer.AddListener([&] {
    heard.push_back("Closer click");
    closer.gameObject().SetActive(false);
  });
  PressAt({-3, 0});
  // One more frame gives the world, now uncovered, the chance to pick up the old press late.
  game.Frames(1);
  EXPECT_THAT(heard, ElementsAre("Closer click"));
}

TEST_P(OnePressOneTargetTest, APanelOverAButtonTakesThePressItself) {
  ButtonNamed("Covered").AddListener([&] { heard.push_back("Covered click"); });
  PressAt({3, 0});
  EXPECT_THAT(heard, IsEmpty());
}

TEST_P(OnePressOneTargetTest, APressOnTheOpenWorldReachesItOnce) {
  PressAt({0, 3});
  // The probe runs again here, so a single entry shows that the press does not linger into another
  // frame.
  game.Frames(1);
  EXPECT_THAT(heard, ElementsAre("world press"));
}

// Bool() yields false and true, so each test above runs once as Tap and once as Click.
INSTANTIATE_TEST_SUITE_P(Presses, OnePressOneTargetTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Click" : "Tap"; });

}  // namespace
}  // namespace engine
