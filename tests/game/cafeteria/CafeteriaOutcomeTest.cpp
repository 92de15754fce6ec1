#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "tests/game/cafeteria/CafeteriaTest.h"

namespace {

using cafeteriatest::CafeteriaTest;

class CafeteriaOutcomeTest : public CafeteriaTest {
 protected:
  bool PopupShown() const { return Object("FinalPopup").ActiveInHierarchy(); }
  int StoredCoins() { return harness->Game().GetSettings().GetInt("coins"); }
  // The customer is at the counter: the order has been built in this very frame's steps.
  // The arrow waits above the place where "NextBtn" or "TryBtn" lands.
  void ExpectArrowOnTheRightHandButton() const {
    const engine::Vec3 arrow = Object("Arrow").transform.Position();
    const game::StationOutcome& outcome = Cafe().Outcome();
    EXPECT_EQ(arrow.x, Cafe().Won() ? outcome.next.target.x : outcome.tryAgain.target.x);
    EXPECT_GT(arrow.y, -0.5f);
    EXPECT_LT(arrow.y, 0);
    EXPECT_EQ(Alpha("Arrow"), 1);
  }
  void UntilArrived(int k) {
    RunUntil([this, k] { return Cafe().CustomerCount == k && !Cafe().Numbers.empty(); }, "customer at the counter");
  }
};

TEST_F(CafeteriaOutcomeTest, TwoAndFourCustomerLevelsGiveEachCustomerTheFullTimeOthersKeepOneClock) {
  struct Case {
    int customers;
    float start;  // 0: the clock is never set again
  };
  const Case cases[] = {{2, 60}, {4, 161}, {3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.customers);
    OpenCafeteria(c.customers, 5);
    float previous = 0;
    for (int k = 1; k <= c.customers; ++k) {
      UntilArrived(k);
      const float now = Cafe().num;
      if (c.start > 0) {
        EXPECT_EQ(now, c.start) << "customer " << k;
      } else if (k > 1) {
        EXPECT_LT(now, previous) << "customer " << k << ": the clock ran on";
      }
      previous = now;
      ServeCustomer();
    }
  }
}

TEST_F(CafeteriaOutcomeTest, TheLastCustomerLeavingCompletesTheLevelWithTimeLeftAndItCannotThenFail) {
  OpenCafeteria(2, 8);
  ServeCustomer();
  ServeCustomer();
  // No extra wait is needed: ServeCustomer returns once the count has moved past the last
  // customer, and the popup must be up by then.
  ASSERT_TRUE(PopupShown());
  EXPECT_GT(Cafe().num, 30) << "time was left";
  EXPECT_EQ(Picture("Level Complete"), "FinalPopups/Level Complete");
  EXPECT_TRUE(Cafe().Final) << "its buttons work at once";
  ExpectArrowOnTheRightHandButton();
  // The 60 is the level's coin reward as set by OpenCafeteria.
  EXPECT_EQ(StoredCoins(), 60);

  // Longer than the 60 seconds a two-customer level gives, so a clock still running would expire
  // here and turn the result into a failure.
  harness->Seconds(70);
  EXPECT_EQ(Picture("Level Complete"), "FinalPopups/Level Complete");
  EXPECT_EQ(StoredCoins(), 60) << "paid once";
  // The button is still travelling when the popup opens, so the tap waits until it has risen past
  // -1.2.
  RunUntil([this] { return Object("NextBtn").transform.localPosition.y > -1.2f; }, "NextBtn in place");
  harness->TapObject("NextBtn");
  harness->Seconds(0.6f);
  EXPECT_EQ(harness->BuildIndex(), game::BuildIndex::kLevelSelection);
  // OpenCafeteria chose level 21, so completing it must store the next one.
  EXPECT_EQ(harness->Game().GetSettings().GetInt("level"), 22);
}

// Left to the countdown alone, a dish of the order would stay draggable behind the failed popup.
TEST_F(CafeteriaOutcomeTest, AfterATimeOutNothingBehindThePopupTakesAPress) {
  enum class Moment { OrderUp, CarryingADish, NotesOut };
  struct Case {
    const char* name;
    Moment moment;
  };
  const Case cases[] = {
      {"order up", Moment::OrderUp}, {"carrying a dish", Moment::CarryingADish}, {"notes out", Moment::NotesOut}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenCafeteria(2, 4);
    UntilOrdered();
    // Copied before the time-out, because the later checks still need to know which dishes had
    // been ordered.
    const std::vector<int> ordered = OrderedDishes();
    const int dish = ordered[0];
    if (c.moment == Moment::CarryingADish) {
      // Pressed and moved off the tray without a release, so the dish is still in hand when time
      // runs out.
      harness->Press(Sprite(Twin(dish)).WorldBounds().Center());
      harness->Move({-2, -1.2f});
    }
    if (c.moment == Moment::NotesOut) {
      for (int d : ordered) Serve(d);
      RunUntil([this] { return Cafe().PriceAlert; }, "the notes out");
    }
    // Leaves 1.2 seconds on the clock, and the 1.5 seconds that follow carry it past the end.
    Cafe().num = 1.2f;
    harness->Seconds(1.5f);  // the notes land meanwhile
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Picture("Level Complete"), "FinalPopups/Level Failed");
    if (c.moment == Moment::CarryingADish) harness->Release();

    const engine::Vec2 home = Object("Deal" + std::to_string(dish)).transform.localPosition.xy();
    // With the notes out, the dish has already been served and its twin is not expected back home.
    if (c.moment != Moment::NotesOut) {
      EXPECT_EQ(Object(Twin(dish)).transform.localPosition.xy(), home) << "put back";
      EXPECT_EQ(Alpha(Twin(dish)), 0);
    }
    for (int d : ordered) {
      EXPECT_FALSE(Draggable(d));
      harness->Drag(Twin(d), kTray);
    }
    ExpectArrowOnTheRightHandButton();
    // Counted before the taps and compared after them, so the check also holds when no notes are
    // out.
    const size_t loose = Object("NoteParent").Children().size();
    for (const auto& note : Object("NoteParent").Children())
      harness->Tap(note->GetComponent<engine::SpriteRenderer>()->WorldBounds().Center());
    EXPECT_EQ(Object("NoteParent").Children().size(), loose) << "no note filed";
    // The remainder keeps the index within the eight dishes: dish 7 leads to dish 0.
    harness->Tap(Sprite("Deal" + std::to_string((dish + 1) % 8)).WorldBounds().Center());
    harness->Frames(3);
    EXPECT_EQ(Object("Deal" + std::to_string((dish + 1) % 8)).transform.localEulerAngles.z, 0) << "no shake";
    if (c.moment != Moment::NotesOut) {
      EXPECT_EQ(Object(Twin(dish)).transform.localPosition.xy(), home) << "nothing moved";
    }
    EXPECT_EQ(StoredCoins(), 0);
  }
}

// The countdown holds while the child can only wait: a clock at its last second while a customer
// walks runs out at the next order, not during the walk; the last customer walking away completes
// the level (left to run, the walk once ended in a new order with the clock started again, or in a
// complete popup that paid for a failed level).
TEST_F(CafeteriaOutcomeTest, AClockAtItsEndHoldsWhileACustomerWalks) {
  struct Case {
    const char* name;
    int customersServed;  // before the clock is set to its last second, while the last of them walks away
    bool completes;
  };
  // Three customers: a level that keeps one clock for all of them.
  const Case cases[] = {{"the next customer still to come", 1, false}, {"the last customer walking away", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenCafeteria(3, 6);
    for (int k = 1; k <= c.customersServed; ++k) {
      UntilOrdered();
      for (int dish : OrderedDishes()) Serve(dish);
      FileNotes();
    }
    RunUntil([this] { return Object("Cash box").transform.localPosition.x < -9.4f; }, "the box gone");
    Cafe().num = 1.2f;
    harness->Seconds(0.5f);
    EXPECT_EQ(Cafe().num, 1.2f) << "held while the customer walks";
    harness->Seconds(10);
    EXPECT_EQ(Picture("Level Complete"), c.completes ? "FinalPopups/Level Complete" : "FinalPopups/Level Failed");
    EXPECT_FALSE(Cafe().timerS) << "the clock stays stopped";
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(Draggable(k)) << "no dish of the order behind the popup, dish " << k;
    EXPECT_EQ(StoredCoins(), c.completes ? 60 : 0);
    EXPECT_EQ(Cafe().TaskComplete, c.completes);
  }
}

}  // namespace
