/*
 * Opens the loading scene and counts frames until its target opens, because the bar advances by a
 * fixed step each frame. The static fields of LoadingScreen carry the target and whether the
 * player came from the menu, so Enter sets them before the scene loads. From the menu no
 * interstitial is asked for; otherwise one is, shortly before the end.
 */
#include <gtest/gtest.h>

#include "game/shell/SceneRouting.h"
#include "tests/game/shell/ShellTest.h"

namespace {

using game::BuildIndex;
using game::LoadingScreen;
using shelltest::ShellTest;

class LoadingScreenTest : public ShellTest {
 protected:
  void Enter(bool network, bool fromMenu, int32_t target) {
    Restart(network);
    LoadingScreen::stop_ads_at_play = fromMenu;
    LoadingScreen::loadlevelindex = target;
    // A bar that followed the clock would take four times as long at this scale. The target scene
    // must find the scale back at 1.
    harness->Game().GetClock().SetTimeScale(0.25f);
    harness->LoadBuildIndex(BuildIndex::kLoading);
    harness->Frames(1);
  }

  bool Shown(const std::string& name) const { return Object(name).ActiveSelf(); }
};

TEST_F(LoadingScreenTest, FromTheMenuShowsThePlainCaptionAndNoInterstitialThenOpensTheGrid) {
  Enter(true, true, BuildIndex::kLevelSelection);
  EXPECT_TRUE(Shown("LoadingText"));
  EXPECT_FALSE(Shown("AdsLoadingText"));
  EXPECT_EQ(AdCalls("HideBanner"), std::vector<uint64_t>{1});
  EXPECT_EQ(AdCalls("ShowCustomBanner"), std::vector<uint64_t>{1});

  // The bar reaches 1 in its 304th frame (float32 steps of 0.0033), whatever the time scale.
  harness->Frames(302);
  // Enter ran one frame, so 302 more make 303, one short of the end.
  EXPECT_EQ(harness->BuildIndex(), BuildIndex::kLoading);
  harness->Frames(1);
  EXPECT_EQ(harness->BuildIndex(), BuildIndex::kLevelSelection);

  EXPECT_TRUE(AdCalls("ShowInterstitial").empty());
  EXPECT_EQ(AdCalls("HideCustomBanner"), std::vector<uint64_t>{304});
  // The menu flag is used up by this one loading, while the target index stays as it was.
  EXPECT_FALSE(LoadingScreen::stop_ads_at_play);
  EXPECT_EQ(LoadingScreen::loadlevelindex, BuildIndex::kLevelSelection);
  EXPECT_EQ(harness->Game().GetClock().TimeScale(), 1.0f);
}

TEST_F(LoadingScreenTest, FromTheLobbyAsksForOneInterstitialInThe300thFrameThenOpensTheCounter) {
  for (bool network : {true, false}) {
    SCOPED_TRACE(network ? "network on" : "network off");
    Enter(network, false, BuildIndex::kCounter);
    EXPECT_EQ(Shown("AdsLoadingText"), network);
    EXPECT_EQ(Shown("LoadingText"), !network);
    EXPECT_EQ(LoadingScreen::check_which_is_loading, network);

    // In double the bar would pass 0.99 only in the 301st frame.
    harness->Frames(298);
    // One frame from Enter and 298 more make 299, so the next is the 300th.
    EXPECT_TRUE(AdCalls("ShowInterstitial").empty());
    harness->Frames(1);
    // The request is made with the network off too; the network decides just the caption and the
    // flag.
    EXPECT_EQ(AdCalls("ShowInterstitial"), std::vector<uint64_t>{300});

    // Four frames after the 300th is the 304th, the same length as from the menu.
    EXPECT_EQ(FramesUntilOpened(BuildIndex::kCounter, 10), 4);
    EXPECT_EQ(AdCalls("ShowInterstitial").size(), 1u);
    EXPECT_EQ(harness->Game().GetClock().TimeScale(), 1.0f);
  }
}

}  // namespace
