/*
 * Plays the main menu and a consent scene with simulated taps and frames, then compares the
 * recorded ad calls and stored settings with what each answer should lead to. Starting a second
 * run inside one test stands for a later launch: settings written by the first are still there, so
 * the order of runs matters. Calls are compared by the frame they were made in, which shows both
 * that a request happened and when.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/shell/MenuTest.h"

namespace {

using menutest::MenuTest;

// The privacy gate of the main menu, over several starts of the game.
class PrivacyGateTest : public MenuTest {};

TEST_F(PrivacyGateTest, FirstStartAsksForNoAdUntilStartThenSetsThemUpAtOnce) {
  NewRun();
  harness->Seconds(5);
  EXPECT_TRUE(Shown("PolicyText"));
  EXPECT_TRUE(AdEvents().empty()) << AdEvents().front().call;

  ASSERT_TRUE(harness->TapObject("StartPolicyBtn"));
  EXPECT_EQ(Settings().GetInt("PolicyOff"), 100);
  EXPECT_EQ(Settings().GetInt("ConsentSet"), 1);
  EXPECT_EQ(AdCalls("InitializeAds"), std::vector<uint64_t>{harness->FrameCount()});
  EXPECT_FALSE(Shown("PolicyPanel"));
  harness->Seconds(4);
  EXPECT_TRUE(BannerRequests().empty()) << "no delayed banner after the button";
  // The expected list takes its length from the actual one, so this says that no load is
  // non-personalised and also holds when there are no loads.
  EXPECT_EQ(NonPersonalizedLoads(), std::vector<bool>(NonPersonalizedLoads().size(), false));
}

TEST_F(PrivacyGateTest, LaterStartHidesTheGateSetsUpAdsAndAsksForTheBannerThreeSecondsOn) {
  NewRun();
  harness->TapObject("StartPolicyBtn");

  NewRun();
  EXPECT_TRUE(Shown("PolicyPanel"));
  EXPECT_FALSE(Shown("PolicyCard")) << "the content is gone before the first frame is drawn";
  EXPECT_FALSE(Shown("PolicyBackdrop"));
  harness->Frames(1);
  EXPECT_EQ(AdCalls("InitializeAds"), std::vector<uint64_t>{1});
  EXPECT_EQ(LogCount("initilize"), 1);

  // 3 s after frame 1: the float clock gets there in frame 182.
  harness->Frames(180);
  // 1 + 180 = 181 frames have run, one short of the deadline, so this check and the one a frame
  // later pin the request to exactly frame 182.
  EXPECT_TRUE(BannerRequests().empty());
  EXPECT_FALSE(Shown("PolicyPanel"));
  harness->Frames(1);
  EXPECT_EQ(BannerRequests(), std::vector<uint64_t>{182});
}

TEST_F(PrivacyGateTest, BackToTheMenuInTheSameRunOnlyAsksForTheBanner) {
  NewRun(true);
  harness->Frames(1);
  harness->LoadBuildIndex(1);
  harness->Frames(1);
  // Taken before going back, so the checks below count only what the return to the menu adds.
  size_t banners = BannerRequests().size();

  harness->KeyBack();
  ASSERT_EQ(harness->BuildIndex(), 0);
  harness->Frames(1);
  EXPECT_EQ(BannerRequests().size(), banners + 1);
  EXPECT_EQ(LogCount("Show Banner"), 1);
  // Longer than the three-second delay of a later start, so a second, delayed banner request would
  // be caught here.
  harness->Seconds(4);
  EXPECT_EQ(AdCalls("InitializeAds").size(), 1u);
  EXPECT_EQ(BannerRequests().size(), banners + 1);
}

TEST_F(PrivacyGateTest, ThePolicyButtonsOpenTheAddressTheSceneGivesOnceAGrownUpPassesTheCheck) {
  NewRun();
  harness->TapObject("VisitPolicyBtn");
  PassParentGate();
  harness->TapObject("StartPolicyBtn");
  harness->Seconds(1.6f);
  harness->TapObject("PrivacyBtn");
  harness->TapObject("PrivacyLinkBtn");
  PassParentGate();
  const std::string address = "https://busyoffice.example.org/privacy-policy";
  // One entry comes from the gate's own link and one from the menu's privacy panel, each after its
  // own parent check.
  EXPECT_EQ(harness->Game().GetPlatform().OpenedLinks(), (std::vector<std::string>{address, address}));
}

// The accept/decline panel, answered in one run and met again in the next.
class ConcentAndPolicyTest : public MenuTest {
 protected:
  // The one frame lets the scene act on an answer stored earlier: with one present, the ads are
  // initialized in frame 1 and the panel is already gone.
  void NewConsentRun() {
    NewProcess();
    harness->LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "ads" / "consent.json");
    harness->Frames(1);
  }
};

TEST_F(ConcentAndPolicyTest, AnAnswerIsKeptAndADeclineMakesEveryRequestNonPersonalised) {
  struct Case {
    const char* button;
    int32_t stored;
    bool nonPersonalized;
  };
  for (const Case& c : {Case{"AcceptBtn", 1, false}, Case{"DeclineBtn", 0, true}}) {
    SCOPED_TRACE(c.button);
    NewConsentRun();
    ASSERT_TRUE(Shown("ConsentPanel"));
    EXPECT_TRUE(AdCalls("InitializeAds").empty());
    harness->TapObject(c.button);
    // The default of -1 tells a stored decline, which is 0, from no answer at all.
    EXPECT_EQ(Settings().GetInt("ConsentSet", -1), c.stored);
    EXPECT_FALSE(Shown("ConsentPanel"));
    EXPECT_EQ(AdCalls("InitializeAds").size(), 1u);
    harness->Seconds(1);
    // Without this the next comparison would pass on two empty lists.
    ASSERT_FALSE(NonPersonalizedLoads().empty());
    EXPECT_EQ(NonPersonalizedLoads(), std::vector<bool>(NonPersonalizedLoads().size(), c.nonPersonalized));

    NewConsentRun();
    EXPECT_FALSE(Shown("ConsentPanel"));
    EXPECT_EQ(AdCalls("InitializeAds"), std::vector<uint64_t>{1});
    harness->Seconds(1);
    ASSERT_FALSE(NonPersonalizedLoads().empty());
    EXPECT_EQ(NonPersonalizedLoads(), std::vector<bool>(NonPersonalizedLoads().size(), c.nonPersonalized))
        << "in the next run too";
    // Both cases share the stored settings. If the accepted answer stayed, the decline case would
    // start with the panel hidden and stop at its first assertion.
    Settings().DeleteKey("ConsentSet");
  }
}

TEST_F(ConcentAndPolicyTest, ThePrivacyTextOpensAndCloses) {
  NewConsentRun();
  harness->TapObject("ShowPrivacyBtn");
  EXPECT_TRUE(Shown("PrivacyText"));
  harness->TapObject("PrivacyOkayBtn");
  EXPECT_FALSE(Shown("PrivacyText"));
  EXPECT_TRUE(Shown("ConsentPanel"));
}

}  // namespace
