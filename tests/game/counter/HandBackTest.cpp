/*
 * These tests carry a typed form through the rest of its route: payment for some forms, the stamp
 * for some, then handing the slip back to the customer. ProcessForm brings the desk to the point
 * where the route begins, and each later stage is awaited by its object becoming draggable or the
 * cash being shown. Finished hand-backs are counted in SceneRepeat. Other tests press things too
 * early, let go in the wrong place, or check that the notes on the desk can all be seen and
 * reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "tests/game/counter/CounterTest.h"
#include "tests/game/toolkit/money/NotesInSight.h"

namespace {

using countertest::CounterTest;

// A local position, to be compared with localPosition and not with the world position used for
// gripping the stamp.
constexpr engine::Vec3 kStampRest{2.194f, -1.932f, 0};
// The farthest the arrow drifts above or below its middle height.
constexpr float kArrowBob = 0.25f;

// The helpers read the desk as a player sees it, so a test can ask where the arrow or the drop
// mark is without knowing the moment of the animation.
class HandBackTest : public CounterTest {
 protected:
  // The form typed and processed, its route begun.
  void ProcessForm(int form, uint64_t seed = 2) {
    // A second form follows the tested one, so that after the hand-back there is a next form whose
    // slip and missing stamp mark can be checked.
    OpenDesk({{1, {form, 1}}}, seed);
    TypeForm();
    RunUntil([this] { return !Object("FormScene").ActiveSelf(); }, "the form processed");
  }
  // The notes the drawer made, by value.
  std::vector<int> Notes() const {
    std::vector<int> values;
    // Each note is named after its value, so a note called 20 counts as 20; a name that is no
    // number would throw.
    for (const auto& note : Object("NoteParent").Children()) values.push_back(std::stoi(note->name));
    return values;
  }
  int Sum(const std::vector<int>& values) const {
    int sum = 0;
    for (int v : values) sum += v;
    return sum;
  }
  // The drop mark glows over the point where a player lets go of what is being dragged.
  void ExpectDropMarkOver(engine::Vec2 drop) const {
    // A failed assert leaves this helper only; the calling test carries on.
    ASSERT_TRUE(Object("DropMark").ActiveInHierarchy());
    EXPECT_TRUE(Sprite("DropMark").WorldBounds().Contains(drop));
  }
  // The height may be anywhere within the bob, while x must stay put and the arrow must be fully
  // opaque.
  void ExpectArrowAt(float x, float y) const {
    const engine::Vec3 arrow = Object("Arrow").transform.Position();
    EXPECT_NEAR(arrow.x, x, 1e-4f);
    EXPECT_LE(arrow.y, y + kArrowBob + 1e-4f);
    EXPECT_GE(arrow.y, y - kArrowBob - 1e-4f);
    EXPECT_EQ(Sprite("Arrow").tint.a, 1);
  }
};

TEST_F(HandBackTest, EachFormTakesItsRouteAndEndsInOneHandBack) {
  // Form 2 goes straight to the hand-back, form 1 needs the stamp alone, and forms 4, 5 and 8 are
  // paid first and then stamped.
  struct Case {
    int form;
    bool pays;
    bool stamped;
  } cases[] = {{2, false, false}, {1, false, true}, {4, true, true}, {5, true, true}, {8, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form));
    ProcessForm(c.form);
    // A copy, so the amounts asked for stay at hand whatever the desk does with its own data
    // later.
    const game::FormData data = Desk().formData;
    harness->Seconds(1);
    EXPECT_EQ(Desk().CashRegistrShow, c.pays);
    if (c.pays) {
      EXPECT_FALSE(Interactable("ShopBtn")) << "no shop during payment";
      // Tapping the cash lays out the notes, whose sum is then compared with the form's own
      // amount.
      harness->TapObject("Cash");
      harness->Frames(1);
      const int amount = Sum(Notes());
      if (c.form == 5) {
        EXPECT_EQ(amount, data.CurrentFine + data.PrevFine);
      }
      if (c.form == 8) {
        EXPECT_EQ(amount, data.LoanAmount);
      }
      if (c.form == 4) {
        // Form 4 is held to a range, from 40 to 98, where forms 5 and 8 are compared with an exact
        // figure from their data.
        EXPECT_TRUE(amount >= 40 && amount <= 98) << amount;
      }
      FileNotes();
    }
    if (c.stamped) {
      RunUntil([this] { return Draggable("Stamp"); }, "the stamp draggable");
      ExpectDropMarkOver({-0.5f, -1.6f});
      Stamp();
      // Stamp is the tool that is dragged and Stmp the mark it leaves, which is hidden while its
      // alpha is 0.
      RunUntil([this] { return Sprite("Stmp").tint.a == 1; }, "the stamp mark");
    } else {
      EXPECT_FALSE(Draggable("Stamp"));
    }
    RunUntil([this] { return Draggable("FormSlip"); }, "the slip draggable");
    ExpectDropMarkOver({-1.5f, -0.2f});
    HandBack();
    EXPECT_FALSE(Object("DropMark").ActiveInHierarchy()) << "nothing left to carry";
    EXPECT_EQ(Sprite("StandCustomer1").sprite->ResourcePath(), "HighSchool/Characters/Happy Pose/Sit1")
        << "the served customer waves";
    EXPECT_EQ(Desk().SceneRepeat, 1) << "one hand-back";
    EXPECT_EQ(Sprite("Stmp").tint.a, 0) << "the next form starts unstamped";
    // Two more frames would let a repeated hand-back raise the count to 2.
    harness->Frames(2);
    EXPECT_EQ(Desk().SceneRepeat, 1) << "and only one";
  }
}

// The zone's bound does not belong to it: x = -0.5 is taken, x = -1.05 at the same height is not.
TEST_F(HandBackTest, AStampCountsInsideItsZoneDuringTheDragAndSpringsBackOtherwise) {
  struct Case {
    const char* name;
    engine::Vec2 to;
    bool taken;
  } cases[] = {{"inside, then carried on out", {-0.5f, -1.6f}, true},
               {"on the zone's left bound", {-1.05f, -1.6f}, false},
               {"outside", {1.0f, 0.5f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessForm(1);
    RunUntil([this] { return Draggable("Stamp"); }, "the stamp draggable");
    const engine::Vec3 grip = Object("Stamp").transform.Position();
    // Pressed on its centre, so the stamp's position is the pointer's.
    harness->Press({grip.x, grip.y});
    harness->Move(c.to);
    harness->Frames(1);
    if (c.taken) {
      EXPECT_FALSE(Draggable("Stamp")) << "taken during the drag";
      // Once taken, the stamp counts even though the pointer moves far away and lets go there.
      harness->Move({3, 3});
      harness->Release();
      harness->Seconds(0.6f);
      EXPECT_EQ(Sprite("Stmp").tint.a, 1);
    } else {
      harness->Release();
      harness->Frames(1);
      EXPECT_TRUE(Draggable("Stamp"));
      // A stamp not taken returns to its resting place and drawing order, and the arrow points at
      // it again, so the player can retry.
      const engine::Vec3 at = Object("Stamp").transform.localPosition;
      EXPECT_NEAR(at.x, kStampRest.x, 1e-4f);
      EXPECT_NEAR(at.y, kStampRest.y, 1e-4f);
      EXPECT_EQ(Sprite("Stamp").sortingOrder, 5);
      ExpectArrowAt(2.24f, -1.38f);
    }
  }
}

TEST_F(HandBackTest, TheSlipDroppedOnTheCustomerEndsItsDragAtOnce) {
  ProcessForm(2);
  RunUntil([this] { return Draggable("FormSlip"); }, "the slip draggable");
  const engine::Vec3 grip = Object("FormSlip").transform.Position();
  harness->Press({grip.x, grip.y});
  harness->Move({-1.5f, -0.2f});
  harness->Frames(1);
  EXPECT_FALSE(Draggable("FormSlip"));
  // The hand-back is counted while the button is still held; moving off and releasing must not add
  // another.
  EXPECT_EQ(Desk().SceneRepeat, 1);
  harness->Move({3, -3});
  harness->Release();
  harness->Frames(1);
  EXPECT_EQ(Desk().SceneRepeat, 1) << "the release afterwards does nothing";
  const engine::Vec3 after = Object("FormSlip").transform.Position();
  EXPECT_NEAR(after.x, -1.584f, 1e-4f) << "the next form's slip lies on the counter, not where it was let go";
}

TEST_F(HandBackTest, PressesBeforeTheirTurnAreAnsweredGently) {
  OpenDesk({{1, {1}}});
  UntilSlipWaiting();
  auto* notYet = Object("NotYet").GetComponent<engine::AudioSource>();
  harness->TapObject("Stamp");
  EXPECT_NE(Object("Stamp").transform.localEulerAngles.z, 0) << "the stamp wobbles";
  EXPECT_TRUE(notYet->IsPlaying());
  // A second is long enough for the wobble to die down, and the press has not made the stamp
  // draggable early.
  harness->Seconds(1);
  EXPECT_NEAR(Object("Stamp").transform.localEulerAngles.z, 0, 1e-3f) << "and comes to rest upright";
  EXPECT_FALSE(Draggable("Stamp"));

  // The keys are greyed out while the first prompt of a later form types itself.
  OpenDesk({{1, {2, 2}}});
  ServeForm();
  OpenForm();
  harness->Frames(3);
  ASSERT_FALSE(KeysEnabled());
  notYet = Object("NotYet").GetComponent<engine::AudioSource>();
  // Silenced first, so that a playing sound afterwards can only have been started by the key press
  // below.
  notYet->Stop();
  TapKey(*Key("Pressed", "A"));
  EXPECT_TRUE(notYet->IsPlaying());
  EXPECT_EQ(Text("KeyboardText"), "");
}

// The notes of the largest payments a level asks (the most notes, the most values) lie in view,
// none over another, over the slip, the stamp, the bar or the open drawer, and the drawer leaves
// the stamp and the slip in sight; each note is filed by a tap where it lies.
TEST_F(HandBackTest, EveryLooseNoteLiesInViewWithItsValueUncoveredAndTheDrawerCoversNothingInUse) {
  const char* const inUse[] = {"FormSlip", "Stamp", "InkPad", "BarBg", "CashRegister"};
  for (int amount : {98, 88, 49, 44, 10}) {
    SCOPED_TRACE(amount);
    ProcessForm(4);
    RunUntil([this] { return Desk().CashRegistrShow; }, "the cash bundle on the desk");
    // The amount is replaced after the bundle appears and before the tap that turns it into notes.
    // This reaches amounts such as 10, below what form 4 asks by itself.
    Desk().totalCash = amount;
    harness->TapObject("Cash");
    harness->Seconds(1.5f);
    const engine::Bounds drawer = Sprite("CashRegister").WorldBounds();
    for (const char* shown : {"FormSlip", "Stamp", "InkPad"})
      EXPECT_FALSE(drawer.Overlaps(Sprite(shown).WorldBounds())) << "the drawer covers " << shown;
    // A copy, because filing a note takes it out of the desk's own list, which would otherwise
    // shrink under the loop.
    const std::vector<engine::GameObject*> notes = Desk().arrayOfGeneratedNotes;
    std::vector<std::pair<std::string, engine::Bounds>> shown;
    for (const char* other : inUse) shown.emplace_back(other, Sprite(other).WorldBounds());
    money_test::ExpectNotesInSight(notes, shown);
    for (engine::GameObject* note : notes) {
      harness->Tap(note->GetComponent<engine::SpriteRenderer>()->WorldBounds().Center());
      // A filed note becomes a child of the compartment for its value: note 50 ends under P50.
      EXPECT_EQ(note->Parent()->name, "P" + note->name);
    }
    EXPECT_TRUE(Desk().arrayOfGeneratedNotes.empty());
  }
}

}  // namespace
