/*
 * Plays whole visits at the counter desk, from the first slip to the closing popup, and checks
 * coins, time bar, order of customers and the ways a level ends. OpenDesk sets the roster and the
 * level's 10 coins, the DeskPlay helpers type, pay, stamp and hand back, and the tests then let
 * game time pass and read the popup. Expectations on timing count from the last hand-back or from
 * the moment the bar is set low.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "tests/game/counter/CounterTest.h"

namespace {

using countertest::CounterTest;

class CustomerFlowTest : public CounterTest {
 protected:
  // The popup's title is a picture, so its resource path tells success from failure; it is empty
  // while no sprite is set.
  std::string Title() const {
    const auto& sprite = Sprite("Level Complete").sprite;
    return sprite ? sprite->ResourcePath() : "";
  }
  float PopupAlpha() const { return Sprite("FinalDailougeBox").materialColor.a; }
  // How far the bar falls over `seconds` of typing time.
  float BarFallOver(float seconds) {
    // Lets the game run for that time, so the result is positive when the bar sinks.
    const float before = BarHeight();
    harness->Seconds(seconds);
    return before - BarHeight();
  }
};

TEST_F(CustomerFlowTest, OneCustomerOneFormPaysTheCoinsBeforeTheWalkOutAndCompletesAfterIt) {
  OpenDesk({{2, {1}}});
  // Stored coins are compared with this starting amount, so the test does not depend on what the
  // settings already hold.
  const int before = StoredCoins();
  ServeForm();
  // Handed back: the coins are paid at once, while the customer still walks out.
  EXPECT_EQ(StoredCoins(), before + 10);
  EXPECT_EQ(Text("LevelCoins"), std::to_string(before)) << "the counter waits for the popup's coin";
  EXPECT_EQ(PopupAlpha(), 0);
  // Still inside the walk-out at 2.5 s; the 3 s that follow bring it to 5.5 s, well past the end.
  harness->Seconds(2.5f);
  EXPECT_EQ(PopupAlpha(), 0) << "the popup waits for the 3 s walk-out";
  harness->Seconds(3);
  EXPECT_GT(PopupAlpha(), 0);
  EXPECT_EQ(Title(), "FinalPopups/Level Complete");
  EXPECT_EQ(StoredCoins(), before + 10) << "paid once";
  EXPECT_FALSE(Interactable("ShopBtn")) << "no shop behind the popup";
  RunUntil([&] { return Text("LevelCoins") == std::to_string(before + 10); }, "the coin landed in the counter");
  EXPECT_EQ(Text("CoinsWonText"), "+10");
}

TEST_F(CustomerFlowTest, EachFurtherFormOfOneCustomerDrainsTheBarFasterUnlessTheShopWasOpened) {
  struct Case {
    const char* name;
    bool shopBetweenFirstAndSecond;
    // Expected speed for each form relative to the first. A shop visit before the second form
    // keeps that one at 1, and the third then rises to 2 instead of 3.
    std::vector<int> speeds;
  } cases[] = {{"no shop", false, {1, 2, 3}}, {"shop between forms", true, {1, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDesk({{1, {1, 2, 3}}});
    float oneRoutine = 0;
    for (size_t form = 0; form < 3; ++form) {
      if (form == 1 && c.shopBetweenFirstAndSecond) {
        // The shop is visited between forms, with the next slip already lying on the counter but
        // not opened.
        UntilSlipWaiting();
        harness->TapObject("ShopBtn");
        harness->Seconds(0.5f);
        TapButtonCalling("CrossB");
      }
      OpenForm();
      harness->Seconds(1);
      // Measured before any key is typed, with the form open. That is why the steps of ServeForm
      // are written out below: TypeForm would open the slip itself and leave no room for the
      // measurement.
      const float fall = BarFallOver(12);
      // The first form sets the unit. With 55 steps a routine, three routines that are each off by
      // one give at worst 168/54 = 3.11 or 162/56 = 2.89, both within 0.15 of 3.
      if (form == 0) oneRoutine = fall;
      // Each routine steps about 55 times in 12 s; the sampling may catch a step more or less of each.
      EXPECT_NEAR(fall / oneRoutine, static_cast<float>(c.speeds[form]), 0.15f) << "form " << form + 1;
      // FormDetailCount is the index of the last field, not the number of fields, so the loop
      // includes it.
      const int last = Desk().FormDetailCount;
      for (int field = 0; field <= last; ++field) {
        RunUntil([this, field] { return KeysEnabled() && Desk().FormCounter == field; }, "prompt");
        TypeOnScreen(FieldToType());
        PressEnter();
      }
      RunUntil([this] { return !Object("FormScene").ActiveSelf(); }, "processed");
      PayIfAsked();
      // Form2 is handed back without a stamp; waiting for one would run into the patience limit.
      if (Desk().CurentForm->name != "Form2") Stamp();
      HandBack();
    }
  }
}

TEST_F(CustomerFlowTest, LaterCustomersStartWithAFullBarAndAreServedInTurn) {
  OpenDesk({{1, {2}}, {3, {2}}, {4, {2}}});
  ServeForm();
  // Lowered by hand so that the refill to 2.1 for the next customer can be seen.
  SetBarHeight(0.5f);
  RunUntil([this] { return Desk().CurrentCustomerCount == 2; }, "the second customer called");
  EXPECT_EQ(BarHeight(), kFullBar);
  EXPECT_EQ(Desk().arrayOfCurrentFormSelect, std::vector<int>{2});
  // The second customer has picture 3, so the sprite follows the roster's picture number and not
  // the place in the queue.
  EXPECT_EQ(Sprite("StandCustomer2").sprite->ResourcePath(), "HighSchool/Characters/Sitting Pose/Sit3");
  ServeForm();
  ServeForm();
  harness->Seconds(4);
  EXPECT_GT(Sprite("FinalDailougeBox").materialColor.a, 0);
  EXPECT_EQ(Title(), "FinalPopups/Level Complete");
}

TEST_F(CustomerFlowTest, AnEmptyBarFailsTheLevelAndLeavesNothingToPressOrDrag) {
  struct Case {
    const char* name;
    std::vector<int> forms;
    bool duringPayment;
  } cases[] = {{"while typing", {1}, false}, {"while paying", {8}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDesk({{1, c.forms}});
    const int before = StoredCoins();
    if (c.duringPayment) {
      // Form 8 leads to a payment, so the bar can run out with the cash register open.
      TypeForm();
      RunUntil([this] { return Desk().CashRegistrShow; }, "cash handed over");
      harness->TapObject("Cash");
      harness->Frames(2);
      ASSERT_TRUE(Object("CashRegister").ActiveSelf());
    } else {
      OpenForm();
      harness->Seconds(1);
    }
    // Leaves a sliver for the game's own drain to use up within the next second, so the level
    // fails the way it does in play.
    SetBarHeight(0.002f);
    harness->Seconds(1);
    EXPECT_FALSE(Object("FormScene").ActiveSelf());
    EXPECT_FALSE(Object("CashRegister").ActiveSelf());
    EXPECT_FALSE(Interactable("ShopBtn"));
    EXPECT_FALSE(Draggable("Stamp"));
    EXPECT_FALSE(Draggable("FormSlip"));
    harness->Seconds(3);
    EXPECT_EQ(Title(), "FinalPopups/Level Failed");
    EXPECT_EQ(StoredCoins(), before) << "a failed level pays nothing";
    // A tap where the slip and the cash bundle lay starts nothing behind the popup.
    harness->TapObject("FormSlip");
    harness->TapObject("Cash");
    harness->Frames(2);
    EXPECT_FALSE(Object("FormScene").ActiveSelf());
    EXPECT_FALSE(Object("CashRegister").ActiveSelf());
  }
}

TEST_F(CustomerFlowTest, AReplayServesTheSameCustomersAndFormsWithNewData) {
  // The roster is set once here; the reload below does not set it again, so the same customers
  // must come from what the desk left in place.
  OpenDesk({{2, {5, 9}}, {4, {3}}}, 11);
  UntilSlipWaiting();
  // A copy, because loading the scene again replaces the desk it is read from.
  const game::FormData first = Desk().formData;
  harness->LoadBuildIndex(game::BuildIndex::kCounter);
  harness->Frames(1);
  UntilSlipWaiting();
  EXPECT_EQ(Desk().arrayOfCurrentFormSelect, (std::vector<int>{5, 9}));
  EXPECT_EQ(Sprite("StandCustomer1").sprite->ResourcePath(), "HighSchool/Characters/Sitting Pose/Sit2");
  const game::FormData again = Desk().formData;
  // Fails only if name, roll number and account number all match; a chance match in one of them is
  // accepted.
  EXPECT_FALSE(again.StudentName == first.StudentName && again.RollNmbr == first.RollNmbr &&
               again.AccountNumber == first.AccountNumber)
      << "the replay draws its own data";
}

TEST_F(CustomerFlowTest, ADeskWithoutCustomersGoesBackToTheLevelSelection) {
  OpenDesk({});
  // The change of scene may take these frames after the one OpenDesk has already run.
  harness->Frames(2);
  EXPECT_EQ(harness->BuildIndex(), game::BuildIndex::kLevelSelection);
}

}  // namespace
