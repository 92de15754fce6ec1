/*
 * Presses the back key in different states of the title menu and checks when the exit dialog
 * opens, what it blocks while it is up, and that each button on it does its part. The dialog and
 * the privacy panel exclude each other, and the advertisement banner must give way to both. The
 * count of logged presses serves to tell one opening from several.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/ads/MobAdsNetwork.h"
#include "game/toolkit/ArrowEffect.h"
#include "sdk/ads/HouseAds.h"
#include "tests/game/shell/MenuTest.h"

namespace {

using menutest::MenuTest;

class ExitPopUpTest : public MenuTest {
 protected:
  // True only with both parts up, so a false result may still leave one showing. The first test
  // therefore checks each part separately after "No".
  bool DialogShown() const { return Shown("ExitPopBg") && Shown("BlackTexture"); }
};

TEST_F(ExitPopUpTest, BackWhileTheTitleMovesOpensTheDialogAndPlayWaitsForNo) {
  NewRun(true);
  harness->Frames(10);
  harness->KeyBack();
  EXPECT_TRUE(DialogShown());
  EXPECT_FALSE(Shown("PlayBtn"));
  EXPECT_FALSE(Pressable("PrivacyBtn"));
  EXPECT_EQ(LogCount("Exit Button Pressed"), 1);

  harness->Seconds(2);  // the title has landed behind the dialog
  // The play button must not have been given its effect while the dialog is open; it gets one
  // after "No".
  EXPECT_EQ(Object("PlayBtn").GetComponent<game::ArrowEffect2>(), nullptr);

  ASSERT_TRUE(harness->TapObject("ExitNoBtn"));
  EXPECT_FALSE(Shown("ExitPopBg"));
  EXPECT_FALSE(Shown("BlackTexture"));
  EXPECT_TRUE(Pressable("PlayBtn"));
  EXPECT_TRUE(Pressable("PrivacyBtn"));
  EXPECT_NE(Object("PlayBtn").GetComponent<game::ArrowEffect>(), nullptr);
  harness->Seconds(0.1f);
  EXPECT_LT(Object("PlayBtn").transform.localScale.x, 1.0f) << "the play button breathes";
}

// An advertisement over a dialog could be pressed by a child who meant "No".
TEST_F(ExitPopUpTest, NoBannerSitsOnTheDialogOrThePrivacyPanelAndTheBannerComesBackAfter) {
  struct Case {
    const char* name;
    std::function<void()> open;
    const char* closeButton;
  };
  const Case cases[] = {
      {"exit dialog", [this] { harness->KeyBack(); }, "ExitNoBtn"},
      {"privacy panel", [this] { harness->TapObject("PrivacyBtn"); }, "PrivacyOkBtn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadyMenu();
    game::MobAdsNetwork::instance->InitializeAds();
    harness->Seconds(1);
    const sdk::HouseAds& house = *sdk::HouseAds::Current();
    // Without a banner on screen first, the checks that it is hidden would pass for nothing.
    ASSERT_TRUE(house.BannerVisible());
    c.open();
    // No frames are run in between by the test, so the banner has to go as part of opening, not
    // some time later.
    EXPECT_FALSE(house.BannerVisible());
    EXPECT_FALSE(house.CustomBannerVisible());
    ASSERT_TRUE(harness->TapObject(c.closeButton));
    EXPECT_TRUE(house.BannerVisible());
  }
}

TEST_F(ExitPopUpTest, HoldingBackOpensTheDialogOnceAndNoLetsItOpenAgain) {
  ReadyMenu();
  // The key stays down over many frames, yet only one opening may be logged.
  HoldBack(30);
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(LogCount("Exit Button Pressed"), 1);

  harness->TapObject("ExitNoBtn");
  EXPECT_FALSE(DialogShown());
  harness->KeyBack();
  EXPECT_TRUE(DialogShown());
  // The second entry shows that "No" made the back key usable again.
  EXPECT_EQ(LogCount("Exit Button Pressed"), 2);
}

TEST_F(ExitPopUpTest, BackDoesNothingWhileThePrivacyPanelIsOpen) {
  ReadyMenu();
  harness->TapObject("PrivacyBtn");
  ASSERT_TRUE(Shown("PrivacyPanel"));
  harness->KeyBack();
  EXPECT_FALSE(DialogShown());

  harness->TapObject("PrivacyOkBtn");
  EXPECT_FALSE(Shown("PrivacyPanel"));
  EXPECT_TRUE(Pressable("PrivacyBtn"));
  harness->KeyBack();
  EXPECT_TRUE(DialogShown()) << "closing the panel gives the back key back to the dialog";
}

TEST_F(ExitPopUpTest, BackDoesNothingBeforeThePolicyIsAccepted) {
  NewRun(false);
  harness->Seconds(2);
  HoldBack(10);
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(LogCount("Exit Button Pressed"), 0);
}

TEST_F(ExitPopUpTest, YesQuitsTheGame) {
  ReadyMenu();
  harness->KeyBack();
  // Opening the dialog must not ask for the quit by itself, so the request seen below comes from
  // the "Yes" button.
  EXPECT_FALSE(harness->Game().GetPlatform().QuitRequested());
  harness->TapObject("ExitYesBtn");
  EXPECT_TRUE(harness->Game().GetPlatform().QuitRequested());
}

}  // namespace
