/*
 * Plays the ATM scene frame by frame and checks what the child sees and can touch: pictures,
 * texts, colours, the countdown and the stored coins. Each test opens a level for one to three
 * customers, and most then climb the same ladder: everyone arrived, machine opened, card inserted,
 * PIN entered, service chosen. The order matters, because machines and keypad ignore presses until
 * their turn. Waits run until a condition holds, while fixed delays pin down timings. The time-out
 * tests write the clock directly instead of waiting for it to run down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/game/atm/AtmTest.h"

namespace {

using atmtest::AtmTest;

constexpr float kStandY = -1.9f;
// Indexed by customer number minus one, so customer 1 stands rightmost at 2.56 and customer 3
// leftmost at -3.59.
const float kStandX[] = {2.56f, -0.5f, -3.59f};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

class AtmSceneTest : public AtmTest {
 protected:
  // True only when the customer is exactly on the stand, since the floats are compared without
  // tolerance; a customer still walking does not count. Customers are numbered 1 to 3, and any
  // other number would read outside kStandX.
  bool AtStand(int customer) const {
    const engine::Vec3 at = Object("Char" + std::to_string(customer)).transform.Position();
    return at.x == kStandX[customer - 1] && at.y == kStandY;
  }
  // A wrong PIN for the current customer: the code with its first digit changed.
  std::string WrongPin() const {
    std::string pin = Pin();
    // A 9 becomes 1 because adding one would leave the digits: 9123 gives 1123, while 4071 gives
    // 5071. The result has the same length and never equals the real PIN.
    pin[0] = pin[0] == '9' ? '1' : static_cast<char>(pin[0] + 1);
    return pin;
  }
};

// The expected clock is one minute for each customer plus one second, for example 2 * 60 + 1 =
// 121.
struct CountdownCase {
  int customers;
  float start;
};

TEST_F(AtmSceneTest, TheCountdownStartsOnlyWhenTheLastCustomerStandsAtAMachine) {
  for (CountdownCase c : {CountdownCase{1, 61}, CountdownCase{2, 121}, CountdownCase{3, 181}}) {
    SCOPED_TRACE(std::to_string(c.customers) + " customers");
    OpenAtm(c.customers, 4);
    // The wait ends as soon as the clock is running, so the exact comparison below still sees the
    // untouched starting value.
    RunUntil([this] { return Atm().timerS; }, "the countdown running");
    EXPECT_EQ(Atm().num, c.start) << "set in the frame the last customer arrives";
    for (int k = 1; k <= c.customers; ++k) EXPECT_TRUE(AtStand(k)) << "customer " << k;
    EXPECT_EQ(Atm().Count, 1);
    harness->Frames(1);
    EXPECT_EQ(Words("Timer").text, c.start == 61 ? "01:00" : c.start == 121 ? "02:00" : "03:00");
  }
}

TEST_F(AtmSceneTest, TheThreeCustomersOfALevelAlwaysLookDifferent) {
  std::set<std::string> firstPictures;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    OpenAtm(3, seed);
    // Until the pictures are given out, the first two customers look the same, so a difference
    // between them marks the moment to read all three.
    RunUntil([this] { return Picture("Char1") != Picture("Char2"); }, "the customers dressed");
    // A set drops duplicates: two customers with the same picture would leave fewer than three
    // entries and fail the comparison.
    std::set<std::string> pictures{Picture("Char1"), Picture("Char2"), Picture("Char3")};
    EXPECT_EQ(pictures, (std::set<std::string>{"MainMenu/C1", "MainMenu/C2", "MainMenu/C3"})) << "seed " << seed;
    firstPictures.insert(Picture("Char1"));
  }
  EXPECT_GT(firstPictures.size(), 1u) << "the order is drawn, not fixed";
}

TEST_F(AtmSceneTest, OnlyTheCurrentCustomersMachineOpensAndOnlyOnceAllHaveArrived) {
  OpenAtm(2, 5);
  // Two customers are needed here: only then is there a time when the first stands at a machine
  // and the level is not yet ready.
  RunUntil([this] { return AtStand(1); }, "the first customer at a machine");
  harness->TapObject("Machine1");
  EXPECT_FALSE(ViewOpen()) << "the second customer is still walking in";
  UntilAllArrived();
  harness->TapObject("Machine2");
  EXPECT_FALSE(ViewOpen()) << "the second customer is served second";
  harness->TapObject("Machine1");
  EXPECT_TRUE(ViewOpen());
  EXPECT_EQ(Sprite("DebitCard").tint.a, 1);
  EXPECT_NE(Object("DebitCard").GetComponent<game::DragAtm>(), nullptr);
  EXPECT_FALSE(KeysPressable()) << "no typing before the card is in";
}

TEST_F(AtmSceneTest, APressOnSomethingNotReadyYetIsAnsweredWithASoftSound) {
  // Stops the sound before the tap, so one still playing from an earlier press cannot pass for an
  // answer to this one.
  auto answeredSoftly = [this](const std::string& name) {
    Object("NotYet").GetComponent<engine::AudioSource>()->Stop();
    harness->TapObject(name);
    return Object("NotYet").GetComponent<engine::AudioSource>()->IsPlaying();
  };
  OpenAtm(2, 5);
  RunUntil([this] { return AtStand(1); }, "the first customer at a machine");
  EXPECT_TRUE(answeredSoftly("Machine1")) << "before everyone has arrived";
  UntilAllArrived();
  EXPECT_TRUE(answeredSoftly("Machine2")) << "not this customer's machine";
  // This tap also opens the view, which the key presses and the card below depend on.
  EXPECT_FALSE(answeredSoftly("Machine1"));
  EXPECT_TRUE(answeredSoftly("Key5")) << "a key before the card is in";
  InsertCard();
  EXPECT_FALSE(answeredSoftly("Key5"));
}

TEST_F(AtmSceneTest, TheCardGoesInOnlyStrictlyInsideTheReader) {
  struct Place {
    engine::Vec2 at;
    bool in;
  };
  // The first four points lie on one edge each, with the other coordinate well inside, so each
  // edge is tested alone: x must be between -2.25 and 0.19, y between -0.95 and 1.4. The last two
  // lie 0.001 inside opposite corners.
  for (Place p : {Place{{-2.25f, 0.2f}, false}, Place{{0.19f, 0.2f}, false}, Place{{-1, -0.95f}, false},
                  Place{{-1, 1.4f}, false}, Place{{-2.249f, -0.949f}, true}, Place{{0.189f, 1.399f}, true}})
    EXPECT_EQ(game::DragAtm::InReader(p.at), p.in) << p.at.x << ", " << p.at.y;

  OpenAtm(1, 5);
  UntilAllArrived();
  OpenMachine(1);
  const engine::Vec3 home = Object("DebitCard").transform.localPosition;
  harness->Drag("DebitCard", {2.3f, -2.5f});  // over the keypad, well clear of the reader
  EXPECT_EQ(Object("DebitCard").transform.localPosition, home) << "back where it lay";
  EXPECT_FALSE(CardInReader());
  EXPECT_EQ(Object("Arrow").transform.Position().x, 2.32f) << "the arrow back on the card";

  harness->Drag("DebitCard", kReader);
  EXPECT_TRUE(CardInReader());
  EXPECT_EQ(Object("DebitCard").GetComponent<game::DragAtm>(), nullptr) << "it cannot be dragged out again";
  // The keypad is not taken to be ready as soon as the card is in; the test waits for it before
  // looking at the code slip.
  RunUntil([this] { return KeysPressable(); }, "the keypad enabled");
  EXPECT_TRUE(Shown("CodeSlip"));
  EXPECT_EQ(Pin(), std::to_string(Atm().PCode));
}

TEST_F(AtmSceneTest, ThePinDisplayTakesFourDigitsAndShowsAWrongEntryInRedUntilTheNextDigit) {
  OpenAtm(1, 7);
  UntilAllArrived();
  OpenMachine(1);
  InsertCard();

  Type("12345");
  EXPECT_EQ(Words("PinText").text, "****");
  EXPECT_EQ(Atm().words, "1234") << "the fifth digit is ignored";

  // Clearing first makes this an Enter on an empty entry, not on the 1234 typed above.
  harness->TapObject("KeyClear");
  harness->TapObject("KeyEnter");
  EXPECT_EQ(Words("PinText").color, kRed) << "Enter with nothing typed";
  Type("1");
  EXPECT_EQ(Words("PinText").color, kBlack);
  EXPECT_EQ(Words("PinText").text, "*") << "the next digit starts afresh";

  harness->TapObject("KeyClear");
  Type(WrongPin());
  harness->TapObject("KeyEnter");
  EXPECT_EQ(Words("PinText").color, kRed);
  harness->TapObject("KeyClear");
  EXPECT_EQ(Words("PinText").text, "");
  EXPECT_EQ(Words("PinText").color, kRed) << "clear leaves the red";
  EXPECT_TRUE(KeysPressable()) << "a wrong PIN only turns the display red";

  // The clear above matters: with old digits still in the entry, the four-digit limit would cut
  // off the right PIN.
  Type(Pin());
  harness->TapObject("KeyEnter");
  EXPECT_FALSE(KeysPressable());
  EXPECT_EQ(Sprite("CodBox").tint.a, 0);
  // The steps add up to 0.2, 2.0 and 2.2 seconds after Enter, so the service buttons must appear
  // between 2.0 and 2.2 seconds.
  harness->Seconds(0.2f);
  EXPECT_EQ(Words("WaitText").color.a, 1) << "please wait";
  harness->Seconds(1.8f);
  EXPECT_FALSE(Shown("AtmSelectionBtns")) << "still waiting";
  harness->Seconds(0.2f);
  EXPECT_EQ(Words("WaitText").color.a, 0);
  EXPECT_TRUE(Shown("AtmSelectionBtns"));
}

TEST_F(AtmSceneTest, TheRealKeyboardWorksTheKeypadOnlyWhileItIsEnabled) {
  OpenAtm(1, 7);
  UntilAllArrived();
  OpenMachine(1);
  harness->Type("12");
  harness->Frames(1);
  EXPECT_EQ(Words("PinText").text, "") << "no typing before the card is in";

  InsertCard();
  harness->Type("12");
  harness->Frames(1);
  EXPECT_EQ(Words("PinText").text, "**");
  // One press empties both digits; it does not just take off the last one.
  harness->PressKey(engine::Key::Backspace);
  EXPECT_EQ(Words("PinText").text, "") << "Backspace clears";
  harness->Type(Pin());
  harness->PressKey(engine::Key::Enter);
  EXPECT_FALSE(KeysPressable()) << "the right PIN entered";
  harness->Type("3");
  harness->Frames(1);
  EXPECT_EQ(Words("PinText").text, "");
}

TEST_F(AtmSceneTest, TheReceiptShowsTheBalanceAndTakesATapOnlyOnceItHasPrinted) {
  OpenAtm(1, 8);
  UntilAllArrived();
  ReachServices(1);
  harness->TapObject("BalanceBtn");
  const std::string balance = Words("BalanceText").text;
  const std::string prefix = "Your Current Account Balance:";
  // Searching backwards from position 0 can only match at the start, so this asks whether the text
  // begins with the prefix. It is an ASSERT because the cutting below relies on it.
  ASSERT_EQ(balance.rfind(prefix, 0), 0u) << balance;
  ASSERT_EQ(balance.substr(balance.size() - 3), " $ ");
  // stoi stops at the first character after the number, so "250 $ " gives 250.
  const int amount = std::stoi(balance.substr(prefix.size()));
  EXPECT_GE(amount, 100);
  EXPECT_LE(amount, 998);
  EXPECT_EQ(Words("BalanceText").color, kBlack);

  // At 0.6 seconds the slip has some height but is not finished, which is the state the early tap
  // needs. Its y scale reaches 1 when printed.
  harness->Seconds(0.6f);
  ASSERT_GT(Object("ATMSlip").transform.localScale.y, 0);
  harness->TapObject("ATMSlip");
  EXPECT_TRUE(ViewOpen()) << "a tap while it prints does nothing";
  EXPECT_EQ(LogCount("OK"), 0);

  UntilReceiptReady();
  EXPECT_EQ(Object("ATMSlip").transform.localScale.y, 1);
  harness->TapObject("ATMSlip");
  EXPECT_FALSE(ViewOpen());
  EXPECT_FALSE(Shown("CodeSlip"));
  EXPECT_EQ(LogCount("OK"), 1);
  EXPECT_EQ(Object("ATMSlip").Parent(), &Object("Char1")) << "handed to the customer";
}

TEST_F(AtmSceneTest, TheNextMachineOpensWhileTheLastCustomerWalksOutWithAFreshPinAndTheEntryBox) {
  OpenAtm(2, 9);
  UntilAllArrived();
  ReachServices(1);
  harness->TapObject("WithdrawalBtn");
  harness->TapObject("Amount100");
  EXPECT_EQ(Picture("Price"), "ATM/Cash 100");
  RunUntil([this] { return Atm().PriceALert; }, "the cash out");
  harness->TapObject("Price");
  RunUntil([this] { return Atm().Count == 2; }, "the cash in the customer's hand");
  EXPECT_EQ(Sprite("Price").tint.a, 0);

  harness->Frames(2);
  OpenMachine(2);
  // Shows that the two customers overlap: the second machine is already open while the first is
  // short of x 8.48.
  EXPECT_LT(Object("Char1").transform.Position().x, 8.48f) << "the first customer is still on the way out";
  EXPECT_EQ(Sprite("CodBox").tint.a, 1) << "the entry box is back for the second customer";
  InsertCard();
  EXPECT_EQ(Pin(), std::to_string(Atm().PCode));
  Type(Pin());
  EXPECT_EQ(Words("PinText").text, "****");
  EXPECT_EQ(Words("PinText").color, kBlack);
}

TEST_F(AtmSceneTest, ServingTheLastCustomerPaysAtOnceAndShowsTheCompletePopupASecondLater) {
  OpenAtm(1, 10);
  UntilAllArrived();
  ReachServices(1);
  harness->TapObject("BalanceBtn");
  UntilReceiptReady();
  harness->TapObject("ATMSlip");
  RunUntil([this] { return Atm().TaskComplete; }, "the level complete");
  // The coins are stored as soon as the level completes, while the counter on screen still reads 0
  // until the flying coin lands.
  EXPECT_EQ(harness->Game().GetSettings().GetInt("coins"), 80);
  EXPECT_EQ(Words("LevelCoins").text, "0") << "the counter waits for the popup's coin";
  EXPECT_FALSE(Atm().timerS);
  // Checks at 0.95 and 1.05 seconds bracket the one-second delay of the popup.
  harness->Seconds(0.95f);
  EXPECT_FALSE(Shown("FinalPopup"));
  harness->Seconds(0.1f);
  EXPECT_TRUE(Shown("FinalPopup"));
  EXPECT_EQ(Picture("Level Complete"), "FinalPopups/Level Complete");
  RunUntil([this] { return Atm().Final; }, "the popup's buttons in");
  EXPECT_TRUE(Shown("CoinsWon"));
  EXPECT_EQ(Words("CoinsWonText").text, "+80");
  RunUntil([this] { return Words("LevelCoins").text == "80"; }, "the coin landed in the counter");
  EXPECT_FALSE(Shown("FlyingCoin"));
}

TEST_F(AtmSceneTest, ATimeOutClosesTheViewAndNothingWaitingCanBeHandedOver) {
  OpenAtm(1, 11);
  UntilAllArrived();
  ReachServices(1);
  harness->TapObject("BalanceBtn");
  UntilReceiptReady();
  // A frame of 1/60 second takes 1.01 to about 0.993, and that already ends the level: time is up
  // near 1, not at 0.
  Atm().num = 1.01f;
  harness->Frames(1);
  EXPECT_FALSE(ViewOpen());
  EXPECT_FALSE(Atm().SlipALert);
  EXPECT_EQ(Sprite("Arrow").tint.a, 0);
  EXPECT_TRUE(Shown("FinalPopup"));
  EXPECT_EQ(Picture("Level Complete"), "FinalPopups/Level Failed");
  // Taps a point, not a named object, so whatever still takes input there would react; no logged
  // OK means no receipt was handed over.
  harness->Tap({-1, -1.5f});
  EXPECT_EQ(LogCount("OK"), 0);
  EXPECT_EQ(harness->Game().GetSettings().GetInt("coins"), 0);
}

TEST_F(AtmSceneTest, ATimeOutInTheFrameOfAMachineTapWins) {
  OpenAtm(1, 12);
  UntilAllArrived();
  Atm().num = 1.01f;  // runs out in the next frame, the frame of the press
  harness->TapObject("Machine1");
  EXPECT_TRUE(Shown("FinalPopup"));
  EXPECT_FALSE(ViewOpen());
  // Opening the view gives the card its drag component, so its absence shows that the tap did not
  // get even that far.
  EXPECT_EQ(Object("DebitCard").GetComponent<game::DragAtm>(), nullptr) << "the view never opened";
  EXPECT_FALSE(Atm().MachineIsOk);
}

// The clock is fair: it holds while the machine thinks and prints, when there is nothing to touch,
// and runs while the receipt waits for the child.
TEST_F(AtmSceneTest, TheCountdownHoldsWhileTheChildCanOnlyWait) {
  // Three frames, 0.05 seconds, allow for the steps around each reading. The wait after Enter
  // lasts about two seconds, so a clock left running would miss by far more.
  constexpr float kAFewFrames = 3.0f / 60;
  OpenAtm(1, 13);
  UntilAllArrived();
  OpenMachine(1);
  InsertCard();
  Type(Pin());
  harness->TapObject("KeyEnter");
  const float atEnter = Atm().num;
  RunUntil([this] { return Shown("AtmSelectionBtns"); }, "the service buttons");
  EXPECT_NEAR(Atm().num, atEnter, kAFewFrames) << "held through \"please wait\"";
  harness->TapObject("BalanceBtn");
  const float atPrint = Atm().num;
  UntilReceiptReady();
  EXPECT_NEAR(Atm().num, atPrint, kAFewFrames) << "held while the receipt prints";
  // The counterpart of the held clock: one second of waiting must now cost one second.
  harness->Seconds(1);
  EXPECT_NEAR(Atm().num, atPrint - 1, kAFewFrames) << "runs while the receipt waits to be taken";
}

}  // namespace
