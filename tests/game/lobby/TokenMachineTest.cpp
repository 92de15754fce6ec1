/*
 * These tests play the lobby's token machine: the camera zooms in on a customer, some buttons
 * light up, pressing them all prints a slip, and dragging the slip to the customer's hand sends
 * the camera back out. The stages must come in that order, so the tests wait for lit buttons and
 * then for a draggable slip before they act. Two boxes meeting decide whether the hand takes
 * something. The last test calls the machine directly to measure how many forms customers ask for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxArea.h"
#include "game/stations/lobby/CollisionScript.h"
#include "tests/game/lobby/LobbyTest.h"

namespace {

using game::HighSchool;
using game::LobbyRoster;
using lobbytest::LobbyTest;

// Where the slip lies in its parent's space when printed, and where it returns when dropped.
constexpr engine::Vec2 kSlipHome{6.019f, -1.328f};
// The arrow dips by at most this much below its given height and does not rise above it.
constexpr float kArrowBob = 0.2f;

// A picture here is hidden by alpha or by being inactive, so Alpha and Shown answer different
// questions.
class TokenMachineTest : public LobbyTest {
 protected:
  float Alpha(const std::string& name) const { return Sprite(name).tint.a; }
  int Order(const std::string& name) const { return Sprite(name).sortingOrder; }
  bool Shown(const std::string& name) const { return Object(name).ActiveInHierarchy(); }
  void ExpectArrowAt(float x, float y) const {
    const engine::Vec3 arrow = Object("Arrow").transform.Position();
    EXPECT_EQ(arrow.x, x);
    EXPECT_LE(arrow.y, y + 1e-4f);
    EXPECT_GE(arrow.y, y - kArrowBob - 1e-4f);
    EXPECT_EQ(Alpha("Arrow"), 1);
  }
  // Puts an extra box into the running scene. With hand set it is a trigger carrying the same
  // handler as the customer's hand, otherwise a plain box. The scene takes ownership and the
  // caller gets a reference.
  engine::GameObject& AddBox(const std::string& name, engine::Vec2 at, bool hand) {
    auto object = std::make_unique<engine::GameObject>(name);
    object->transform.localPosition = {at.x, at.y, 0};
    auto& area = object->AddComponent<engine::BoxArea>();
    area.size = {1.5f, 2};
    area.isTrigger = hand;
    if (hand) object->AddComponent<game::CollisionScript>();
    return harness->GetScene().AddRoot(std::move(object));
  }
};

// Follows one customer through a wrong press, a double press and the remaining presses, checking
// that the slip appears after the last and not before.
TEST_F(TokenMachineTest, OnlyLitButtonsTakePressesEachOnceAndTheSlipWaitsForTheLast) {
  // A customer who asks for more than one form, from the first seed that brings one.
  uint64_t seed = 1;
  for (; seed <= 20; ++seed) {
    OpenLobby(1, seed);
    UntilTokensLit();
    // Leaves seed at the one that worked. If none of the twenty does, the loop ends with 21 and
    // the assert below fails.
    if (Lobby().PressCount > 1) break;
  }
  ASSERT_LE(seed, 20u);
  const std::vector<int> lit = LitButtons();
  ASSERT_EQ(lit.size(), static_cast<size_t>(Lobby().PressCount));
  // Finds the lowest button that is dark: with 1, 2 and 4 lit it stops at 3.
  int unlit = 1;
  while (std::find(lit.begin(), lit.end(), unlit) != lit.end()) ++unlit;

  harness->TapObject("Btn" + std::to_string(unlit));
  // The forms are kept under the customer's number, starting from 1, and a dark button adds none.
  EXPECT_TRUE(LobbyRoster::AllCustomers.at(1).empty());
  EXPECT_NE(Object("Btn" + std::to_string(unlit)).transform.localEulerAngles.z, 0) << "an unlit key wobbles";
  EXPECT_TRUE(Object("NotYet").GetComponent<engine::AudioSource>()->IsPlaying()) << "and answers softly";
  harness->TapObject("Btn" + std::to_string(lit[0]));
  // The first press switches the button off, so the second adds neither a form nor to
  // TokenBtnCount.
  harness->TapObject("Btn" + std::to_string(lit[0]));
  EXPECT_EQ(LobbyRoster::AllCustomers.at(1), std::vector<int32_t>{lit[0]});
  EXPECT_FALSE(Pressable(lit[0]));
  EXPECT_EQ(Lobby().TokenBtnCount, 1);
  // Time enough for a slip printed too early to be seen growing; its height scale must still be 0.
  harness->Seconds(1.5f);
  EXPECT_EQ(Object("Token Slip").transform.localScale.y, 0) << "no slip before the last form";
  EXPECT_FALSE(SlipDraggable());
  EXPECT_FALSE(Shown("DropMark")) << "nothing to carry to the hand yet";

  // Starts at 1 because button 0 of the list has been pressed already.
  for (size_t i = 1; i < lit.size(); ++i) harness->TapObject("Btn" + std::to_string(lit[i]));
  UntilSlipReady();
  EXPECT_NEAR(Object("Token Slip").transform.localScale.y, 0.2548364f, 1e-6f);
  EXPECT_EQ(Alpha("Token Slip"), 1);
  EXPECT_EQ(Picture("TokenNumber"), "HighSchool/Num1");
  ExpectArrowAt(6.03f, -1.05f);
  EXPECT_TRUE(Shown("DropMark")) << "where the slip goes glows as soon as it can be dragged";
}

TEST_F(TokenMachineTest, ASlipLetGoShortOfTheHandGoesBackWithTheArrowOnIt) {
  OpenLobby(1, 6);
  UntilTokensLit();
  PressLitButtons();
  UntilSlipReady();
  harness->Press(Sprite("Token Slip").WorldBounds().Center());
  // A point on the way, short of the hand at (9.2, 0.3), so nothing takes the slip.
  harness->Move({7.6f, -0.6f});
  // While carried, slip and number are drawn above the rest, the number one step higher so that it
  // stays on top of the paper.
  EXPECT_EQ(Order("Token Slip"), 50);
  EXPECT_EQ(Order("TokenNumber"), 51);
  // During the drag the arrow points to the goal, and after the release to the slip again.
  ExpectArrowAt(9.26f, 1.09f);

  harness->Release();
  EXPECT_EQ(Object("Token Slip").transform.localPosition.xy(), kSlipHome);
  EXPECT_EQ(Order("Token Slip"), 20);
  EXPECT_EQ(Order("TokenNumber"), 21);
  ExpectArrowAt(6.03f, -1.05f);
  EXPECT_TRUE(SlipDraggable());
  harness->Seconds(1);
  EXPECT_EQ(Camera().orthographicSize, HighSchool::kZoomedIn) << "the customer still waits for the slip";
}

// One pairing of a moving box and the box it meets; only the slip with the customer's own hand is
// to be taken.
struct HandCase {
  const char* name;
  bool slipMoves;    // else another box moves
  bool ontoTheHand;  // else onto another object carrying the hand's handler
  bool taken;
};

TEST_F(TokenMachineTest, TheHandTakesTheTokenSlipAndNothingElse) {
  const HandCase cases[] = {{"the slip onto the hand", true, true, true},
                            {"another box onto the hand", false, true, false},
                            {"the slip onto another handler", true, false, false}};
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLobby(1, 6);
    UntilTokensLit();
    PressLitButtons();
    UntilSlipReady();
    // The hand is at (9.2, 0.3); the other handler goes to (2, 2), well apart from it, so each
    // case tests one meeting.
    const engine::Vec2 target = c.ontoTheHand ? engine::Vec2{9.2f, 0.3f} : engine::Vec2{2, 2};
    if (!c.ontoTheHand) AddBox("Shelf", target, true);
    if (c.slipMoves) {
      harness->Press(Sprite("Token Slip").WorldBounds().Center());
      harness->Move(target);
    } else {
      AddBox("Parcel", target, false);
    }
    // The button is still held when the results are read, so the slip is taken on contact and not
    // on release.
    harness->Frames(2);

    EXPECT_EQ(SlipDraggable(), !c.taken);
    // The slip loses its box along with its drag handler, so it can neither be picked up nor met
    // again.
    EXPECT_EQ(Object("Token Slip").GetComponent<engine::BoxArea>() != nullptr, !c.taken);
    const float shown = c.taken ? 0 : 1;
    EXPECT_EQ(Alpha("Token Slip"), shown);
    EXPECT_EQ(Alpha("TokenNumber"), shown);
    EXPECT_EQ(Alpha("Arrow"), shown);
    EXPECT_EQ(Shown("DropMark"), !c.taken);
    if (c.slipMoves) harness->Release();
    if (c.taken) {
      EXPECT_NEAR(Object("Token Slip").transform.Position().x, 9.2f, 0.6f) << "it stays in the hand";
    }
    // After the release, only a slip in the hand starts the zoom out; in the other cases the
    // camera stays close.
    harness->Seconds(1.5f);
    EXPECT_EQ(Camera().orthographicSize > 4, c.taken) << "the camera zooms out once the hand has the slip";
  }
}

// Taking the first slip strips it of what makes it draggable, and all of that must be back, at the
// starting place, for the next customer.
TEST_F(TokenMachineTest, TheSecondCustomersSlipCanBeCarriedAgain) {
  OpenLobby(2, 12);
  ServeCustomer();
  UntilTokensLit();
  PressLitButtons();
  UntilSlipReady();
  EXPECT_NE(Object("Token Slip").GetComponent<engine::BoxArea>(), nullptr);
  EXPECT_EQ(Object("Token Slip").transform.localPosition.xy(), kSlipHome);
  EXPECT_EQ(Picture("TokenNumber"), "HighSchool/Num2");
  EXPECT_EQ(Alpha("TokenNumber"), 1);
  DeliverSlip();
  // The count starts at 1 and rises as each customer sits down, so it reads 3 after two.
  RunUntil([this] { return Lobby().CustomerCount == 3; }, "second customer seated");
}

// One zoom step a frame, in and back out, each ending exactly at its size: a camera left a little off
// the scene's own size would draw every picture of the lobby stretched from then on.
TEST_F(TokenMachineTest, TheZoomTakes117StepsEachWayAndEndsExactlyWhereItStarted) {
  // Drawing is switched on because the end of the test counts the pictures the renderer makes.
  OpenLobby(1, 2, true);
  ASSERT_EQ(Camera().orthographicSize, 6.34f);
  const float height = Object("Main Camera").transform.Position().y;
  // Counts the frames in which the size changed, so the frames a customer spends walking are not
  // taken for zoom steps. It gives up after kPatience frames.
  auto countSteps = [this](auto done) {
    int steps = 0;
    for (int frame = 0; frame < kPatience && !done(); ++frame) {
      const float size = Camera().orthographicSize;
      harness->Frames(1);
      steps += Camera().orthographicSize != size;
    }
    return steps;
  };
  const int in = countSteps([this] { return !LitButtons().empty(); });
  EXPECT_EQ(in, 117);
  EXPECT_EQ(Camera().orthographicSize, HighSchool::kZoomedIn);
  // The camera climbs 0.01 a step, 117 times, which makes 1.17. A small tolerance allows for
  // rounding here, while the way back must end at the exact height.
  EXPECT_NEAR(Object("Main Camera").transform.Position().y, height + 1.17f, 1e-4f);

  PressLitButtons();
  UntilSlipReady();
  DeliverSlip();
  const int out = countSteps([this] { return Camera().orthographicSize == 6.34f; });
  // Read once the zoom is over. If the size were slightly off, the next 60 frames would make new
  // pictures and raise this number.
  const int made = harness->Game().GetRenderer()->Textures().Rasterisations();
  harness->Frames(60);
  EXPECT_EQ(out, 117);
  EXPECT_EQ(Camera().orthographicSize, 6.34f);
  EXPECT_EQ(Object("Main Camera").transform.Position().y, height);
  EXPECT_EQ(harness->Game().GetRenderer()->Textures().Rasterisations(), made)
      << "back at its own size, the lobby is drawn from the pictures it opened with";
}

// The repeated draw "j <= 1..3" lights one button with probability 1/3, two with 4/9, three with
// 2/9. Seeded, so it cannot flake; the bands are five standard deviations wide, and a single draw
// (1/3 each) lies well outside them.
TEST_F(TokenMachineTest, CustomersAskForOneTwoOrThreeFormsAsTheRepeatedDrawGives) {
  // Twelve seeds of 150 customers give 1800 draws.
  constexpr int kSeeds = 12;
  constexpr int kCustomersPerSeed = 150;
  int counts[4] = {};
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    OpenLobby(0, seed);  // nobody comes in: the machine is ours
    // With nobody to start the zoom, the size is set by hand and CameraZoom called directly, once
    // per imagined customer.
    Camera().orthographicSize = 3;
    for (int i = 0; i < kCustomersPerSeed; ++i) {
      // Cleared so that the wait below sees this round's draw and not the last one's.
      Lobby().PressCount = 0;
      Lobby().CameraZoom();
      RunUntil([this] { return Lobby().PressCount > 0; }, "buttons lit", 60);
      const int forms = Lobby().PressCount;
      ASSERT_GE(forms, 1);
      ASSERT_LE(forms, 3);
      ++counts[forms];
      std::vector<int32_t> order = HighSchool::OrderValue;
      ASSERT_EQ(order.size(), 11u);
      ASSERT_EQ(order[0], 0);
      // OrderValue is a shuffle of 1 to 10 behind a fixed 0, and the lit buttons are the first
      // ones after it. An order of 0, 7, 2, 9 and so on with two forms lights 2 and 7.
      std::vector<int> lit(order.begin() + 1, order.begin() + 1 + forms);
      std::sort(lit.begin(), lit.end());
      ASSERT_EQ(LitButtons(), lit);
      std::sort(order.begin(), order.end());
      std::vector<int32_t> every(11);
      std::iota(every.begin(), every.end(), 0);
      // Sorted, the order must be 0 to 10 without a gap, so no button is repeated or lost in the
      // shuffle.
      ASSERT_EQ(order, every);
      // Puts the lit buttons out again; otherwise the next round would find them among its own.
      for (int n : lit) Object("Btn" + std::to_string(n)).GetComponent<engine::Button>()->interactable = false;
    }
  }
  const double n = kSeeds * kCustomersPerSeed;
  // The limit is drawn anew at each step. Going past one needs a 2 or 3, so one form has 1/3;
  // stopping at two then needs a 1 or 2, so 2/3 times 2/3 is 4/9; three needs a 3, so 2/3 times
  // 1/3 is 2/9.
  const double expected[4] = {0, 1.0 / 3, 4.0 / 9, 2.0 / 9};
  for (int forms = 1; forms <= 3; ++forms) {
    const double p = expected[forms];
    // For two forms the deviation is about 0.0117, so the share must lie between roughly 0.386 and
    // 0.503, which leaves out 1/3.
    EXPECT_NEAR(counts[forms] / n, p, 5 * std::sqrt(p * (1 - p) / n)) << forms << " forms";
  }
}

}  // namespace
