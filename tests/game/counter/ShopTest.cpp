/*
 * These tests buy decorations in the counter's shop and check the coins, the cards and the desk
 * afterwards. Prices are read from the card labels, and the balance is then set around them to hit
 * the exact limits. Coins and purchases live in the game's settings in a save folder, so loading
 * the counter again, or starting a new game on that folder, shows what lasts. Two tests leave
 * buying aside and follow how an open shop holds back the time bar and the slip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioSource.h"
#include "tests/game/counter/CounterTest.h"

namespace {

using countertest::CounterTest;

// Tests that need a particular balance use a folder of their own and delete it at the end.
class ShopTest : public CounterTest {
 protected:
  // Taken from the label on the card, so the tests follow a change of price without being edited.
  int Price(int item) const { return std::stoi(Text("Amount" + std::to_string(item))); }
  // A decoration is in the scene from the start; alpha 0 means not bought and 1 means bought and
  // on show.
  float Alpha(const std::string& decoration) const { return Sprite(decoration).tint.a; }
  std::string CounterPicture() const { return Sprite("Counter").sprite->ResourcePath(); }
  // The desk opened on a save folder with `coins` stored.
  void OpenDeskWithCoins(const std::filesystem::path& folder, int coins) {
    OpenDesk({{1, {1}}}, 1, {.dataDir = folder});
    // The coins are stored first and the counter scene loaded after, so that the desk starts up
    // with this balance.
    harness->Game().GetSettings().SetInt("coins", coins);
    harness->LoadBuildIndex(game::BuildIndex::kCounter);
    harness->Frames(1);
  }
  // What card `item` shows: "bought" (a tick), "too dear" (a lock, its price in red) or "to be had".
  std::string CardState(int item) const {
    const std::string n = std::to_string(item);
    const bool tick = Object("Item" + n + "Tick").ActiveInHierarchy();
    const bool lock = Object("Item" + n + "Lock").ActiveInHierarchy();
    // Red is judged by thresholds, strong in red and weak in green, so the exact shade can change.
    const bool red = TextColor("Amount" + n).r > 0.7f && TextColor("Amount" + n).g < 0.3f;
    if (tick && !lock && !red) return "bought";
    if (lock && red && !tick) return "too dear";
    if (!tick && !lock && !red) return "to be had";
    // Signs that contradict each other, such as a tick together with a lock, give a word that no
    // test expects and so fail the comparison.
    return "mixed";
  }
  std::filesystem::path Folder(const std::string& name) const {
    auto folder = std::filesystem::temp_directory_path() /
                  ("busy-shop-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an interrupted run may have left, since old purchases would spoil the test; a
    // folder that does not exist is no error.
    std::filesystem::remove_all(folder);
    return folder;
  }
};

TEST_F(ShopTest, PricesFitTheCoinsOfTheFirstThirtyLevels) {
  OpenDesk({{1, {1}}});
  int all = 0;
  // Adds up all four cards, as the limit is for owning everything.
  for (int item = 1; item <= 4; ++item) all += Price(item);
  // Playing levels 1 to 30 once each pays 1190 coins.
  EXPECT_LE(all, 1190);
  EXPECT_GT(Price(1), 0);
}

// Buys the lamp, fails on the counter by one coin, then buys the counter in a new game with
// exactly its price.
TEST_F(ShopTest, ExactlyThePriceBuysOneCoinShortDoesNotAndABuyLastsIntoLaterDesks) {
  const std::filesystem::path folder = Folder("buy");
  // This first desk serves to read the prices, from which the real balance is worked out.
  OpenDeskWithCoins(folder, 0);
  const int lamp = Price(2);
  const int counter = Price(4);
  // Enough for the lamp and one coin short of both. With prices of 200 and 300 this stores 499,
  // and the lamp leaves 299.
  OpenDeskWithCoins(folder, lamp + counter - 1);
  EXPECT_EQ(Alpha("Lamp"), 0);
  EXPECT_EQ(CounterPicture(), "CounterScene/Counter");
  harness->TapObject("ShopBtn");
  TapButtonCalling("StorePurchase", 2);
  EXPECT_EQ(Alpha("Lamp"), 1) << "shown at once";
  EXPECT_FALSE(Object("Item2Btn").GetComponent<engine::Button>()->interactable);
  EXPECT_EQ(Text("CoinsText"), std::to_string(counter - 1));
  TapButtonCalling("StorePurchase", 4);
  EXPECT_EQ(StoredCoins(), counter - 1) << "one coin short buys nothing";
  EXPECT_EQ(CounterPicture(), "CounterScene/Counter");

  // A later desk, in a new game on the same save.
  OpenDesk({{1, {1}}}, 1, {.dataDir = folder});
  // Raises the balance by the missing coin, while the lamp bought earlier must come from the save
  // alone.
  harness->Game().GetSettings().SetInt("coins", counter);
  harness->LoadBuildIndex(game::BuildIndex::kCounter);
  harness->Frames(1);
  EXPECT_EQ(Alpha("Lamp"), 1);
  harness->TapObject("ShopBtn");
  EXPECT_FALSE(Object("Item2Btn").GetComponent<engine::Button>()->interactable);
  TapButtonCalling("StorePurchase", 4);
  EXPECT_EQ(StoredCoins(), 0) << "exactly the price leaves nothing";
  EXPECT_EQ(Text("LevelCoins"), "0");
  EXPECT_EQ(CounterPicture(), "CounterScene/Counter 1");
  std::filesystem::remove_all(folder);
}

// A modified data file's price tag: no price buys the item, and the balance is left as it was.
TEST_F(ShopTest, APriceOutsideItsRangeBuysNothing) {
  const std::filesystem::path folder = Folder("price");
  OpenDeskWithCoins(folder, 50);
  // The label is changed after the desk has loaded, as the shop takes its price from there.
  // Subtracting this number from 50 would raise the balance and not even fit in a 32-bit integer,
  // so the purchase has to be refused before any sum is done.
  Object("Amount1").GetComponent<engine::Text>()->text = "-2147483648";
  harness->TapObject("ShopBtn");
  TapButtonCalling("StorePurchase", 1);
  EXPECT_EQ(StoredCoins(), 50);
  EXPECT_EQ(Alpha("Pen holder"), 0);
  EXPECT_TRUE(Object("Item1Btn").GetComponent<engine::Button>()->interactable);
  std::filesystem::remove_all(folder);
}

TEST_F(ShopTest, TheShopHoldsTheBarWhichGoesOnOnlyWithTheNextForm) {
  OpenDesk({{1, {2, 2}}});
  OpenForm();
  // The open form lets the bar run for a while before it is stopped.
  harness->Seconds(1);
  // Between the two forms the shop can be opened again.
  UntilKeysEnabled();
  TypeOnScreen(FieldToType());
  PressEnter();
  RunUntil([this] { return KeysEnabled() && Desk().FormCounter == 1; }, "second field");
  TypeOnScreen(FieldToType());
  PressEnter();
  RunUntil([this] { return !Object("FormScene").ActiveSelf(); }, "processed");
  HandBack();
  ASSERT_TRUE(Interactable("ShopBtn"));
  harness->TapObject("ShopBtn");
  harness->Seconds(0.5f);
  // The height is compared for exact equality from here on, so even a tiny movement in two seconds
  // fails.
  const float held = BarHeight();
  harness->Seconds(2);
  EXPECT_EQ(BarHeight(), held) << "the bar stands while the shop is open";
  TapButtonCalling("CrossB");
  EXPECT_TRUE(Desk().Slip) << "closing the shop re-arms the slip";
  harness->Seconds(2);
  EXPECT_EQ(BarHeight(), held) << "and stays until a form is opened";
  // Opening the second form is what sets the bar going again, not closing the shop.
  harness->TapObject("FormSlip");
  harness->Seconds(2);
  EXPECT_LT(BarHeight(), held);
}

// Desk().Slip tells whether the slip may be tapped. Closing the shop arms it if the customer is
// already there; arriving arms it if the shop is shut.
TEST_F(ShopTest, AShopOpenWhenTheCustomerArrivesKeepsTheSlipShutUntilItCloses) {
  OpenDesk({{1, {1}}});
  harness->TapObject("ShopBtn");
  TapButtonCalling("CrossB");
  EXPECT_FALSE(Desk().Slip) << "no slip to tap before the customer is at the counter";
  harness->TapObject("ShopBtn");
  // Four seconds cover the customer's walk to the counter, all with the shop open, so the arrival
  // alone must arm neither slip nor arrow.
  harness->Seconds(4);
  EXPECT_FALSE(Desk().Slip);
  EXPECT_EQ(Sprite("Arrow").tint.a, 0);
  TapButtonCalling("CrossB");
  EXPECT_TRUE(Desk().Slip);
  EXPECT_EQ(Sprite("Arrow").tint.a, 1);
}

// Each card shows its state when the shop opens and again after every purchase, as the coins left
// change what is in reach; a bought card keeps its colours.
TEST_F(ShopTest, EachCardShowsWhetherItIsBoughtTooDearOrToBeHad) {
  const std::filesystem::path folder = Folder("cards");
  OpenDeskWithCoins(folder, 0);
  const int pen = Price(1), lamp = Price(2);
  // The purchase below must leave less than the lamp costs, and the lamp must be the dearer of the
  // two for both to start within reach.
  ASSERT_LT(pen, lamp);
  // With a pen at 30 and a lamp at 80, the balance is 80: both are in reach, and after the pen the
  // 50 left make the lamp too dear.
  OpenDeskWithCoins(folder, lamp);
  harness->TapObject("ShopBtn");
  harness->Frames(1);
  EXPECT_EQ(CardState(1), "to be had");
  EXPECT_EQ(CardState(2), "to be had") << "exactly the price is in reach";
  EXPECT_EQ(CardState(3), "too dear");
  EXPECT_EQ(CardState(4), "too dear");
  TapButtonCalling("StorePurchase", 1);
  harness->Frames(1);
  EXPECT_EQ(CardState(1), "bought");
  // A bought card's button is switched off, which could tint it grey; plain white means its
  // picture keeps its colours.
  EXPECT_EQ(Object("Item1Btn").GetComponent<engine::Button>()->StateTint(), (engine::Color{1, 1, 1, 1}))
      << "not greyed out";
  EXPECT_EQ(CardState(2), "too dear") << "the coins left no longer reach it";
  TapButtonCalling("CrossB");
  // With no coins at all, a bought card must still show its tick and not turn into one that is too
  // dear.
  harness->Game().GetSettings().SetInt("coins", 0);
  harness->LoadBuildIndex(game::BuildIndex::kCounter);
  harness->Frames(1);
  harness->TapObject("ShopBtn");
  harness->Frames(1);
  EXPECT_EQ(CardState(1), "bought") << "in a later desk too";
  EXPECT_EQ(CardState(2), "too dear");
  std::filesystem::remove_all(folder);
}

// A press on a card the coins do not reach buys nothing and is answered gently: the soft "not
// yet" and a little shake of the card, which comes to rest upright.
TEST_F(ShopTest, APressOnATooDearCardSaysNotYetWithAShakeAndBuysNothing) {
  const std::filesystem::path folder = Folder("dear");
  OpenDeskWithCoins(folder, 0);
  const int counter = Price(4);
  OpenDeskWithCoins(folder, counter - 1);
  harness->TapObject("ShopBtn");
  harness->Frames(1);
  TapButtonCalling("StorePurchase", 4);
  EXPECT_EQ(StoredCoins(), counter - 1);
  // The purchase leaves no record in the settings either, so a later desk would not show the item.
  EXPECT_EQ(harness->Game().GetSettings().GetInt("Table", 0), 0);
  EXPECT_TRUE(Object("NotYet").GetComponent<engine::AudioSource>()->IsPlaying());
  EXPECT_NE(Object("Item4Btn").transform.localEulerAngles.z, 0) << "the card shakes";
  EXPECT_EQ(Object("Item3Btn").transform.localEulerAngles.z, 0) << "only the card pressed";
  // The shake is over within a second, and the card still shows its lock and red price.
  harness->Seconds(1);
  EXPECT_NEAR(Object("Item4Btn").transform.localEulerAngles.z, 0, 1e-3f);
  EXPECT_EQ(CardState(4), "too dear");
  std::filesystem::remove_all(folder);
}

}  // namespace
