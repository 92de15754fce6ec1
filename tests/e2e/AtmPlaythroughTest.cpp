/*
 * Plays level 31 from the grid to the complete popup and back, acting on scene objects by name.
 * StartService holds the steps both customers share; the test then asks for a balance with the
 * first and a withdrawal with the second. RunUntil waits for visible signs such as the arrow's
 * position, so the steps follow the game's state instead of fixed delays.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/shell/SceneRouting.h"
#include "sdk/ads/HouseAdLayout.h"
#include "tests/e2e/PlaythroughBase.h"

// An ATM level played from the level grid to its complete popup as a child plays it: taps on the
// machines and the keypad, the card dragged into the reader, the receipt and the cash tapped.

namespace {

using game::BuildIndex;

class AtmPlaythroughTest : public playthrough::PlaythroughBase {
 protected:
  std::string Words(const std::string& name) const { return Object(name).GetComponent<engine::Text>()->text; }
  bool Armed(const std::string& name) const { return Object(name).GetComponent<engine::Button>()->IsPressable(); }
  static bool AdShowing() {
    const sdk::HouseAds* ads = sdk::HouseAds::Current();
    return ads && ads->Stage().Showing() != nullptr;
  }
  // One customer: the machine, the card, the PIN from the slip and Enter, up to the services.
  void StartService(int machine) {
    // Machines count from 1 and the array from 0: machine 2 waits for the arrow at x -0.5.
    ASSERT_TRUE(RunUntil([this, machine] { return ArrowAt(kOverMachine[machine - 1]); },
                         "the arrow over machine " + std::to_string(machine)));
    ASSERT_TRUE(harness->TapObject("Machine" + std::to_string(machine)));
    ASSERT_TRUE(Shown("ATMZoom"));
    ASSERT_TRUE(harness->Drag("DebitCard", {-1.1f, 0.2f}));
    ASSERT_TRUE(RunUntil([this] { return Armed("Key1"); }, "the keypad"));
    // The keys come from the slip's own text, so a 4 taps "Key4" and no PIN is fixed here; the
    // check below expects four digits.
    for (char digit : Words("CodeText")) harness->TapObject(std::string("Key") + digit);
    EXPECT_EQ(Words("PinText"), "****");
    harness->TapObject("KeyEnter");
    ASSERT_TRUE(RunUntil([this] { return Shown("AtmSelectionBtns"); }, "the services"));
  }

  bool ArrowAt(float x) const {
    // Compared exactly, so the arrow must rest on the very value, and be fully opaque, before it
    // counts.
    return Object("Arrow").transform.Position().x == x &&
           Object("Arrow").GetComponent<engine::SpriteRenderer>()->tint.a == 1;
  }

  static constexpr float kOverMachine[] = {2.47f, -0.5f, -3.81f};
};

TEST_F(AtmPlaythroughTest, LevelThirtyOneFromTheGridToTheCompletePopupWithABalanceAndAWithdrawal) {
  NewProcess(true);
  Settings().SetInt("level", 31);
  harness->LoadBuildIndex(BuildIndex::kLevelSelection);
  harness->Seconds(1);
  ASSERT_TRUE(harness->TapObject("Level31"));
  // An interstitial may come before the level, so either one ends this wait; the wait after the ad
  // is closed then insists on the ATM scene.
  ASSERT_TRUE(RunUntil([this] { return AdShowing() || harness->BuildIndex() == BuildIndex::kAtm; }, "the ATM"));
  if (AdShowing()) {
    // A failed ASSERT inside a helper only returns from that helper; this wrapper makes it stop
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(CloseInterstitial());
  }
  ASSERT_TRUE(RunUntil([this] { return harness->BuildIndex() == BuildIndex::kAtm; }, "the ATM"));
  harness->Frames(1);
  EXPECT_EQ(Words("LevelCoins"), "0");

  ASSERT_TRUE(RunUntil([this] { return Shown("TargetShow"); }, "the target card"));
  EXPECT_EQ(Words("GetCustomer"), "2");

  // The first customer asks for the balance.
  ASSERT_NO_FATAL_FAILURE(StartService(1));
  harness->TapObject("BalanceBtn");
  // -1 is none of the positions over a machine, so this arrow cannot be mistaken for a call to the
  // next customer.
  ASSERT_TRUE(RunUntil([this] { return ArrowAt(-1); }, "the receipt printed"));
  ASSERT_TRUE(harness->TapObject("ATMSlip"));
  EXPECT_FALSE(Shown("ATMZoom"));

  // The second takes cash.
  ASSERT_NO_FATAL_FAILURE(StartService(2));
  harness->TapObject("WithdrawalBtn");
  harness->TapObject("Amount50");
  ASSERT_TRUE(RunUntil([this] { return ArrowAt(-3.29f); }, "the cash out"));
  ASSERT_TRUE(harness->TapObject("Price"));
  // The counter was checked to be "0" at the start, so any other text means the payment has
  // arrived.
  ASSERT_TRUE(RunUntil([this] { return Words("LevelCoins") != "0"; }, "the coins paid"));
  const int reward = std::stoi(Words("LevelCoins"));
  EXPECT_GT(reward, 0);
  // Holds only while the saved coins start at zero, since the reward is compared with the whole
  // balance.
  EXPECT_EQ(Settings().GetInt("coins"), reward);

  ASSERT_TRUE(RunUntil([this] { return Shown("FinalPopup"); }, "the complete popup"));
  EXPECT_EQ(Object("Level Complete").GetComponent<engine::SpriteRenderer>()->sprite->ResourcePath(),
            "FinalPopups/Level Complete");
  harness->Seconds(2);  // the buttons have landed
  ASSERT_TRUE(harness->TapObject("NextBtn"));
  ASSERT_TRUE(RunUntil([this] { return harness->BuildIndex() == BuildIndex::kLevelSelection; }, "the grid"));
  EXPECT_EQ(Settings().GetInt("level"), 32) << "the next level unlocked";
}

}  // namespace
