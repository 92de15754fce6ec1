#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Bounds.h"
#include "tests/game/atm/AtmTest.h"
#include "tests/game/cafeteria/CafeteriaTest.h"
#include "tests/game/counter/CounterTest.h"

// A level whose clock runs out while a step is under way ends there. Each station's level is
// played again and again; the n-th time, its clock runs out right after the player's n-th gesture
// (or a moment later; a countdown that holds while the child waits runs out as soon as the child can
// act again), the child goes on tapping what lies behind the popup, and then presses Try.
// Whatever was under way when the clock ran out must not pay, unlock, change the popup or start
// anything behind it, and the one press on Try loads the station once.

namespace {

struct TimedOut {};

// How one station is swept.
struct Station {
  std::function<void()> open;              // the level afresh, with the same seed each time
  std::function<engine::Harness&()> game;  // the running game
  std::function<void()> play;              // the whole level, as a child plays it
  std::function<bool()> runOut;            // the clock to its end; false when it is not running
  std::function<bool()> closed;            // the level's end is on screen
  std::function<void()> playOn;            // what a child taps and drags behind the popup
  std::function<std::string()> progress;   // the station's own state of play, which the popup freezes
  int buildIndex;
};

template <class... T>
std::string Fields(const T&... values) {
  std::string joined;
  ((joined += std::to_string(values) + " "), ...);
  return joined;
}

struct Covered {
  int timeOuts = 0;    // cases where the clock ran out with the level under way
  int clockStill = 0;  // gestures after which the clock was not running (before the start, after the end)
  int completed = 0;   // the clock held while the child waited, and the level was complete by then
};

std::string Title(engine::Harness& game) {
  engine::GameObject* title = game.Find("Level Complete");
  auto* sprite = title ? title->GetComponent<engine::SpriteRenderer>() : nullptr;
  return sprite && sprite->sprite ? sprite->sprite->ResourcePath() : "";
}

// The child's taps behind the popup must not land on the popup's own buttons by chance.
bool UnderPopupButton(engine::Harness& game, engine::Vec2 point) {
  for (const char* name : {"TryBtn", "ReplayBtn", "NextBtn", "RateUsBtn"}) {
    engine::GameObject* button = game.Find(name);
    std::optional<engine::Bounds> bounds = button ? game.WorldBoundsOf(*button) : std::nullopt;
    if (button && button->ActiveInHierarchy() && bounds && bounds->Contains(point)) return true;
  }
  return false;
}

void TapUncovered(engine::Harness& game, const std::string& name) {
  engine::GameObject* object = game.Find(name);
  std::optional<engine::Bounds> bounds = object ? game.WorldBoundsOf(*object) : std::nullopt;
  if (bounds && !UnderPopupButton(game, bounds->Center())) game.Tap(bounds->Center());
}

void DragUncovered(engine::Harness& game, const std::string& name, engine::Vec2 to) {
  engine::GameObject* object = game.Find(name);
  std::optional<engine::Bounds> bounds = object ? game.WorldBoundsOf(*object) : std::nullopt;
  if (bounds && !UnderPopupButton(game, bounds->Center()) && !UnderPopupButton(game, to)) game.Drag(name, to);
}

void ExpectFailedAndFinal(const Station& station, int coinsBefore, int levelBefore) {
  engine::Harness& game = station.game();
  const std::string frozen = station.progress();
  for (int i = 0; i < 12; ++i) {
    station.playOn();
    game.Seconds(0.5f);
    EXPECT_EQ(station.progress(), frozen) << "nothing goes on behind the popup (" << i / 2.0f << " s on)";
  }
  const engine::SettingsStore& settings = game.Game().GetSettings();
  EXPECT_EQ(Title(game), "FinalPopups/Level Failed");
  EXPECT_EQ(settings.GetInt("coins", 0), coinsBefore) << "a failed level pays nothing";
  EXPECT_EQ(settings.GetInt("level", 1), levelBefore) << "a failed level unlocks nothing";
  engine::GameObject* rateBox = game.Find("RateUsBox");
  EXPECT_FALSE(rateBox && rateBox->ActiveInHierarchy()) << "no rate box on a failed level";
  int loads = 0;
  game.Game().GetScenes().OnSceneLoaded([&loads](int) { ++loads; });
  ASSERT_TRUE(game.ClickObject("TryBtn"));
  game.Seconds(1);
  EXPECT_EQ(loads, 1) << "one press on Try, one scene load";
  EXPECT_EQ(game.BuildIndex(), station.buildIndex);
  EXPECT_EQ(settings.GetInt("level", 1), levelBefore);
}

// Every gesture of the level in turn, the clock running out `delay` seconds after it.
Covered SweepTimeOuts(const Station& station, float delay) {
  Covered covered;
  for (int stop = 1;; ++stop) {
    SCOPED_TRACE("the clock runs out " + std::to_string(delay) + " s after gesture " + std::to_string(stop));
    station.open();
    engine::Harness& game = station.game();
    const int coinsBefore = game.Game().GetSettings().GetInt("coins", 0);
    const int levelBefore = game.Game().GetSettings().GetInt("level", 1);
    int gestures = 0;
    bool ranOut = false;
    game.AfterEachGesture([&] {
      if (++gestures != stop) return;
      game.Seconds(delay);
      ranOut = station.runOut();
      throw TimedOut{};
    });
    bool stopped = false;
    try {
      station.play();
    } catch (const TimedOut&) {
      stopped = true;
    }
    if (!stopped) return covered;  // fewer gestures than `stop`: all of them are done
    if (::testing::Test::HasFailure()) return covered;
    if (!ranOut) {
      ++covered.clockStill;
      continue;
    }
    // A clock that holds while the child waits runs out at the next moment the child can act.
    for (int frame = 0; frame < 60 * 20 && !station.closed(); ++frame) game.Frames(1);
    game.Frames(1);
    if (Title(game) == "FinalPopups/Level Complete") {
      ++covered.completed;
      continue;
    }
    ++covered.timeOuts;
    ExpectFailedAndFinal(station, coinsBefore, levelBefore);
  }
}

void SweepAndReport(const Station& station, const char* name) {
  for (float delay : {0.0f, 0.7f}) {
    Covered covered = SweepTimeOuts(station, delay);
    EXPECT_GT(covered.timeOuts, 5) << "the sweep reached the level's steps";
    std::printf("%s, time-out %.1f s after a gesture: %d steps swept, %d with the clock still, %d complete first\n",
                name, delay, covered.timeOuts, covered.clockStill, covered.completed);
  }
}

class CounterTimeOutSweep : public countertest::CounterTest {};

// One customer with a form that is paid for in notes and one that is stamped.
TEST_F(CounterTimeOutSweep, ATimeOutDuringAnyStepOfTheDeskEndsTheLevelThere) {
  SweepAndReport({.open =
                      [this] {
                        OpenDesk({{1, {8, 1}}}, 5);
                      },
                  .game = [this]() -> engine::Harness& { return *harness; },
                  .play =
                      [this] {
                        ServeForm();
                        ServeForm();
                      },
                  .runOut =
                      [this] {
                        if (!Desk().TimerS) return false;
                        SetBarHeight(0);
                        return true;
                      },
                  .closed = [this] { return Desk().IsClosed(); },
                  .playOn =
                      [this] {
                        TapUncovered(*harness, "FormSlip");
                        TapUncovered(*harness, "Cash");
                        if (engine::GameObject* note = Object("NoteParent").Child(0))
                          TapUncovered(*harness, note->name);
                        DragUncovered(*harness, "Stamp", {-0.5f, -1.6f});
                        DragUncovered(*harness, "FormSlip", {-1.5f, -0.2f});
                        harness->ClickObject("ShopBtn");
                      },
                  .progress =
                      [this] {
                        const game::KeyBoard& desk = Desk();
                        return Fields(desk.CurrentCustomerCount, desk.SceneRepeat, desk.FormCounter, desk.Slip,
                                      desk.CashRegistrShow, desk.PriceAlert, Draggable("Stamp"), Draggable("FormSlip"),
                                      Object("FormScene").ActiveSelf(), Object("CashRegister").ActiveSelf(),
                                      Object("NoteParent").Children().size());
                      },
                  .buildIndex = game::BuildIndex::kCounter},
                 "counter desk");
}

class AtmTimeOutSweep : public atmtest::AtmTest {};

// Two customers: a balance receipt, then a withdrawal.
TEST_F(AtmTimeOutSweep, ATimeOutDuringAnyStepAtTheAtmEndsTheLevelThere) {
  SweepAndReport({.open = [this] { OpenAtm(2, 9); },
                  .game = [this]() -> engine::Harness& { return *harness; },
                  .play =
                      [this] {
                        UntilAllArrived();
                        ReachServices(1);
                        harness->TapObject("BalanceBtn");
                        UntilReceiptReady();
                        harness->TapObject("ATMSlip");
                        RunUntil([this] { return Atm().Count == 2; }, "the second customer's turn");
                        ReachServices(2);
                        harness->TapObject("WithdrawalBtn");
                        harness->TapObject("Amount100");
                        RunUntil([this] { return Atm().PriceALert; }, "the cash out");
                        harness->TapObject("Price");
                        RunUntil([this] { return Atm().TaskComplete; }, "the level complete");
                      },
                  .runOut =
                      [this] {
                        if (!Atm().timerS) return false;
                        Atm().num = 1.01f;
                        return true;
                      },
                  .closed = [this] { return Atm().IsClosed(); },
                  .playOn =
                      [this] {
                        for (const char* machine : {"Machine1", "Machine2", "Machine3"})
                          TapUncovered(*harness, machine);
                        DragUncovered(*harness, "DebitCard", kReader);
                        TapUncovered(*harness, "ATMSlip");
                        TapUncovered(*harness, "Price");
                      },
                  .progress =
                      [this] {
                        const game::AtmScene& atm = Atm();
                        return Fields(atm.Count, atm.SlipALert, atm.PriceALert, atm.MachineIsOk, ViewOpen(),
                                      CardInReader());
                      },
                  .buildIndex = game::BuildIndex::kAtm},
                 "ATM");
}

class CafeteriaTimeOutSweep : public cafeteriatest::CafeteriaTest {};

// Two customers, each served and paying in notes.
TEST_F(CafeteriaTimeOutSweep, ATimeOutDuringAnyStepAtTheCafeteriaEndsTheLevelThere) {
  SweepAndReport({.open = [this] { OpenCafeteria(2, 4); },
                  .game = [this]() -> engine::Harness& { return *harness; },
                  .play =
                      [this] {
                        ServeCustomer();
                        ServeCustomer();
                      },
                  .runOut =
                      [this] {
                        if (!Cafe().timerS) return false;
                        Cafe().num = 1.01f;
                        return true;
                      },
                  .closed = [this] { return Cafe().IsClosed(); },
                  .playOn =
                      [this] {
                        for (int dish = 0; dish <= 7; ++dish) DragUncovered(*harness, Twin(dish), kTray);
                        if (engine::GameObject* note = Object("NoteParent").Child(0))
                          TapUncovered(*harness, note->name);
                      },
                  .progress =
                      [this] {
                        const game::Cafeteria& cafe = Cafe();
                        return Fields(cafe.CustomerCount, cafe.PriceAlert, cafe.arrayOfGeneratedNotes.size(),
                                      Object("NoteParent").Children().size());
                      },
                  .buildIndex = game::BuildIndex::kCafeteria},
                 "cafeteria");
}

}  // namespace
