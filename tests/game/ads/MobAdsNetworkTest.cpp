/*
 * Drives the ad manager of a loaded scene against the house ad network and judges it by what it
 * leaves behind: the ad record, the log, the settings and the state of the game. The record keeps
 * the manager's own calls apart from those that reach the network, so a test can tell an ask that
 * was dropped from one that was passed on. Time moves only when the harness runs frames or
 * seconds, so a test can act between a request and its answer. Most tests initialize the ads, wait
 * for the loads, then show and close ads by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/AutomationHooks.h"
#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/RegisterGame.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/shell/SceneRouting.h"
#include "sdk/ads/HouseAdLayout.h"
#include "sdk/ads/HouseAds.h"

namespace game {
namespace {

using sdk::AdEvent;
using sdk::AdRecord;

std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(BUSY_TEST_FIXTURES) / "ads" / name;
}

// A run whose first scene holds the ad manager prefab; every load answers after 0.5 s.
class MobAdsNetworkTest : public ::testing::Test {
 protected:
  // The components are registered before the scene is loaded, because the scene's objects are
  // built from them. The scene in turn comes before House(), which needs the network that lives
  // with the loaded manager.
  MobAdsNetworkTest() {
    engine::RegisterEngineComponents();
    RegisterGame();
    harness_.LoadSceneFile(Fixture("AdsRoom.json"));
    House().Settings().autoCloseAfter = 0;
    // The slots are tested here one show after another; the pacing between shows has its own tests.
    SetAdGap(0);
  }

  // Both this and House() follow a pointer that is null once the run has ended, so they are for
  // use only while harness_ holds a scene with the manager.
  MobAdsNetwork& Ads() { return *MobAdsNetwork::instance; }
  sdk::HouseAds& House() { return *sdk::HouseAds::Current(); }
  const AdRecord& Record() { return House().Record(); }
  // Long enough for every load asked for so far to answer.
  void AwaitAnswers() { harness_.Seconds(0.6f); }
  // InitializeAds needs one frame to finish and a second to send its requests; three frames cover
  // both, and the wait that follows then covers every first load.
  void InitializeAndLoad() {
    Ads().InitializeAds();
    harness_.Frames(3);
    AwaitAnswers();
  }
  // The gap is read from the settings at each ask, so a test may change it at any point, also
  // after the constructor has set it to 0.
  void SetAdGap(int seconds) { harness_.Game().GetSettings().SetInt("FullScreenAdGap", seconds); }
  void SetNetwork(bool on) { harness_.Game().GetPlatform().SetNetworkOverride(on); }

  // Keeps the order of the calls and leaves out the manager's own events, so an empty result means
  // that nothing reached the network.
  std::vector<std::string> SdkCalls() {
    std::vector<std::string> calls;
    for (const AdEvent& e : Record().Events())
      if (e.source == AdRecord::kSdk) calls.push_back(e.call);
    return calls;
  }
  // The units of the interstitials the network was asked to show, in order.
  std::vector<std::string> ShownUnits() {
    std::vector<std::string> units;
    for (const AdEvent& e : Record().Find(AdRecord::kSdk, "show"))
      if (e.parameters["format"] == "interstitial") units.push_back(e.parameters["unit"]);
    return units;
  }
  // Counts requests, answered or not. Slots can be told apart only by unit, so a test that asks
  // about one slot calls GiveSlotsTheirOwnUnits first.
  int InterstitialLoads(const std::string& unit) {
    auto loads = Record().Find(AdRecord::kSdk, "load");
    return static_cast<int>(std::count_if(loads.begin(), loads.end(), [&](const AdEvent& e) {
      return e.parameters["format"] == "interstitial" && e.parameters["unit"] == unit;
    }));
  }
  int RewardedLoads() {
    auto loads = Record().Find(AdRecord::kSdk, "load");
    return static_cast<int>(std::count_if(loads.begin(), loads.end(),
                                          [](const AdEvent& e) { return e.parameters["format"] == "rewarded"; }));
  }
  // Matches the whole line, so a message with an error reason at its end must be given with that
  // reason.
  int LogCount(const std::string& text) {
    const auto& lines = harness_.Game().GetLog().Lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& l) { return l.text == text; }));
  }
  // The layout gives the button in pixels of the view while Tap takes world coordinates, hence the
  // conversion through the same view.
  engine::Vec2 CloseButtonWorld() {
    engine::CameraView view = harness_.Game().GetRenderer()->MainView();
    return view.PixelToWorld(sdk::house_layout::CloseButtonOf(view).center);
  }
  // Call this before InitializeAndLoad: a load carries the unit its slot has when the request is
  // made.
  void GiveSlotsTheirOwnUnits() {
    Ads().AdUnit_Interstitial1 = "slot-1";
    Ads().AdUnit_Interstitial2 = "slot-2";
    Ads().AdUnit_Interstitial3 = "slot-3";
  }

  engine::Harness harness_{engine::Harness::Setup{.network = true, .draw = false}};
};

TEST_F(MobAdsNetworkTest, TouchesNoNetworkBeforeInitializeAdsThenRequestsEveryAdAtTheNextFrame) {
  // Two seconds are far more than a load needs to answer, so a request made on scene load would
  // show up here.
  harness_.Seconds(2);
  EXPECT_TRUE(SdkCalls().empty()) << Record().EventsJson().dump();
  EXPECT_FALSE(House().BannerVisible());

  Ads().InitializeAds();
  harness_.Frames(1);
  EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"raiseEventsOnMainThread", "initialize", "initialized",
                                                  "runOnMainThreadNextFrame"}));
  // The requests wait for the frame after initialization. The four calls checked above stay at the
  // front of the list, and the new ones start at index 4.
  harness_.Frames(1);
  std::vector<std::string> calls = SdkCalls();
  // Guards the iterator arithmetic below: begin() + 4 is valid only with at least four calls.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 4, calls.end()),
            (std::vector<std::string>{"createBanner", "load", "createBanner", "load", "load", "load", "load", "load"}));
  auto loads = Record().Find(AdRecord::kSdk, "load");
  std::vector<std::string> formats;
  // Banner loads carry a size and are listed by it, which tells the two banners apart; loads
  // without a size fall back to their format.
  for (const AdEvent& e : loads)
    formats.push_back(e.parameters.value("size", e.parameters["format"].get<std::string>()));
  EXPECT_EQ(formats, (std::vector<std::string>{"banner", "mediumRectangle", "interstitial", "interstitial",
                                               "interstitial", "rewarded"}));
  AwaitAnswers();
  EXPECT_TRUE(House().BannerVisible());
  EXPECT_FALSE(House().CustomBannerVisible()) << "the medium rectangle waits until a loading pass asks for it";
  EXPECT_TRUE(Ads().isRewardedAdLoaded);
  auto shows = Record().Find(AdRecord::kManager, "ShowBanner");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].parameters["from"], "BannerAdLoaded") << "a loaded banner is recorded as if a scene had asked";
  nlohmann::json report = (*engine::FindAutomationReport("ads"))();
  EXPECT_EQ(report["initialized"], true);
  // The automation report must hold the full record, the manager's events as well as the
  // network's.
  EXPECT_EQ(report["events"].size(), Record().Events().size());
}

TEST_F(MobAdsNetworkTest, EveryRequestIsChildDirectedRatedGAndNonPersonalisedOnceTheGateSaysSo) {
  InitializeAndLoad();
  Ads().SetNonPersonalizedAds(true);
  Ads().ShowInterstitial();
  harness_.Frames(1);
  House().CloseFullScreenAd();
  // Removing the banner first forces a new request; a banner that is still loaded would just be
  // shown again.
  Ads().RemoveBanner();
  Ads().ShowBanner();
  auto loads = Record().Find(AdRecord::kSdk, "load");
  // Six loads come from the start, the seventh refills slot 1 after the close and the eighth is
  // the new banner. Only indexes 6 and 7 were requested after the switch to non-personalized ads.
  ASSERT_EQ(loads.size(), 8u);
  for (size_t i = 0; i < loads.size(); ++i) {
    SCOPED_TRACE(loads[i].ToJson().dump());
    EXPECT_EQ(loads[i].parameters["childDirected"], true);
    EXPECT_EQ(loads[i].parameters["maxAdContentRating"], "G");
    EXPECT_EQ(loads[i].parameters["nonPersonalized"], i >= 6) << "only the requests after the decline";
  }
}

TEST_F(MobAdsNetworkTest, SlotTwoStandsInWhileSlotOneReloadsThenSlotOneIsPreferredAgain) {
  GiveSlotsTheirOwnUnits();
  InitializeAndLoad();
  Ads().ShowInterstitial();
  harness_.Frames(1);
  House().CloseFullScreenAd();
  EXPECT_EQ(LogCount("Interstitial ad1 full screen content closed."), 1);
  EXPECT_EQ(InterstitialLoads("slot-1"), 2) << "slot 1 was not reloaded after its close";

  // No time is left for the reload of slot 1 to answer, so this ask has to fall through to slot 2.
  Ads().ShowInterstitial();
  harness_.Frames(1);
  House().CloseFullScreenAd();
  // Now the reload has answered, and slot 1 is filled again before the third ask.
  AwaitAnswers();
  Ads().ShowInterstitial();
  EXPECT_EQ(ShownUnits(), (std::vector<std::string>{"slot-1", "slot-2", "slot-1"}));
}

TEST_F(MobAdsNetworkTest, WithEverySlotEmptyShowsNothingAndRequestsAllThree) {
  GiveSlotsTheirOwnUnits();
  SetNetwork(false);
  InitializeAndLoad();
  const std::string messages[] = {
      "interstitial ad1 failed to load an ad with error : ", "interstitial ad2 failed to load an ad with error : ",
      "interstitial ad3 failed to load an ad with error : "};
  const auto& lines = harness_.Game().GetLog().Lines();
  for (const std::string& m : messages)
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const engine::LogLine& l) {
                              // The prefix alone is not enough: the line must be longer than it,
                              // which proves that a reason follows the colon.
                              return l.priority == engine::LogPriority::Error && l.text.starts_with(m) &&
                                     l.text.size() > m.size();
                            }))
        << "no error line with its reason: " << m;

  SetNetwork(true);
  Ads().ShowInterstitial();
  EXPECT_TRUE(ShownUnits().empty());
  // Two loads for each unit: the one that failed without a network and the one this ask started.
  // The ask itself shows nothing, since no slot can be filled before the answers come.
  for (const char* unit : {"slot-1", "slot-2", "slot-3"}) EXPECT_EQ(InterstitialLoads(unit), 2) << unit;
  AwaitAnswers();
  Ads().ShowInterstitial();
  EXPECT_EQ(ShownUnits(), (std::vector<std::string>{"slot-1"}));
}

TEST_F(MobAdsNetworkTest, AnInterstitialComesOnlyAfterThreeMinutesOfPlayAndAnAskTooSoonTouchesNoSlot) {
  // Replaces the gap of 0 set by the fixture, before the first ask.
  SetAdGap(180);
  GiveSlotsTheirOwnUnits();
  InitializeAndLoad();
  Ads().ShowInterstitial();
  EXPECT_TRUE(ShownUnits().empty()) << "a new player has not played yet";
  EXPECT_EQ(InterstitialLoads("slot-1"), 1) << "the held ask reloads nothing";
  EXPECT_EQ(Record().Find(AdRecord::kManager, "ShowInterstitial").back().parameters["playToGo"], 180);

  // Play at a station: the ATM's clock runs out after a minute, and the time behind its popup counts too.
  harness_.LoadBuildIndex(BuildIndex::kAtm);
  // The harness still runs 200 s of frames, more than the whole gap, but with the time scale at 0
  // none of it may count.
  harness_.Game().GetClock().SetTimeScale(0);
  harness_.Seconds(200);
  Ads().ShowInterstitial();
  EXPECT_TRUE(ShownUnits().empty()) << "time with the game paused is no play";
  harness_.Game().GetClock().SetTimeScale(1);
  harness_.Seconds(179);
  Ads().ShowInterstitial();
  EXPECT_TRUE(ShownUnits().empty());
  // 179 s were too few; 1.1 s more makes 180.1, just over the gap, with a margin for rounding in
  // the frame times.
  harness_.Seconds(1.1f);
  Ads().ShowInterstitial();
  EXPECT_EQ(ShownUnits(), (std::vector<std::string>{"slot-1"}));
  EXPECT_TRUE(Ads().FullScreenAdOnScreen());
  // This second behind the ad must not count as play, or the last check below would find less than
  // 120 s to go.
  harness_.Seconds(1);
  House().CloseFullScreenAd();
  EXPECT_FALSE(Ads().FullScreenAdOnScreen());

  harness_.Seconds(60);
  // Lets the reload of slot 1 answer, so that the pacing and not an empty slot holds back the next
  // ask. It adds 0.6 s of play, and the 119.4 s left are reported as 120.
  AwaitAnswers();
  Ads().ShowInterstitial();
  EXPECT_EQ(ShownUnits().size(), 1u) << "one minute after the last";
  EXPECT_EQ(Record().Find(AdRecord::kManager, "ShowInterstitial").back().parameters["playToGo"], 120);
}

TEST_F(MobAdsNetworkTest, BannerHiddenBeforeItLoadedStaysHiddenUntilShown) {
  Ads().InitializeAds();
  harness_.Frames(2);  // both banners asked for, neither loaded yet
  Ads().HideBanner();
  Ads().HideCustomBanner();
  // The medium rectangle starts out hidden, so a hide alone would prove little. Showing and hiding
  // it again before the load answers checks that the last wish wins.
  Ads().ShowCustomBanner();
  Ads().HideCustomBanner();
  AwaitAnswers();
  EXPECT_FALSE(House().BannerVisible());
  EXPECT_FALSE(House().CustomBannerVisible());
  Ads().ShowBanner();
  EXPECT_TRUE(House().BannerVisible());
  EXPECT_EQ(Record().Find(AdRecord::kSdk, "createBanner").size(), 2u) << "showing a loaded banner asked for another";
}

TEST_F(MobAdsNetworkTest, ManagerArrivingWithALaterSceneRemovesItselfAndTheFirstKeepsItsAds) {
  InitializeAndLoad();
  MobAdsNetwork* first = MobAdsNetwork::instance;
  harness_.LoadSceneFile(Fixture("AdsHall.json"));
  // Gives the second manager time to remove itself before the objects are counted.
  harness_.Frames(2);
  EXPECT_EQ(MobAdsNetwork::instance, first);
  int managers = 0;
  // Returning true keeps the walk going, so the count covers the whole scene, including the
  // manager that came from the first one.
  harness_.GetScene().Walk([&](engine::GameObject& o) {
    managers += o.name == "AdsManager";
    return true;
  });
  EXPECT_EQ(managers, 1);
  EXPECT_NE(harness_.Find("Hall"), nullptr);
  EXPECT_TRUE(House().BannerVisible());
  EXPECT_EQ(Record().Find(AdRecord::kSdk, "destroy").size(), 0u) << "the copy touched the first manager's ads";
  EXPECT_EQ(&House(), sdk::HouseAds::Current());
}

// A run may begin at a station (--scene N), where the scene asks for banners before anybody has
// accepted the policy: those asks must not reach the network.
TEST_F(MobAdsNetworkTest, ShowCallsBeforeInitializeAdsAreDroppedWithALogLine) {
  int fail = 0;
  Ads().ShowBanner();
  Ads().ShowCustomBanner();
  Ads().ShowInterstitial();
  Ads().ShowRewardedAd([] {}, [&] { ++fail; });
  // Long enough for a request that slipped through to be recorded and a banner to appear.
  harness_.Seconds(1);
  EXPECT_TRUE(SdkCalls().empty()) << Record().EventsJson().dump();
  EXPECT_FALSE(House().BannerVisible());
  EXPECT_FALSE(House().CustomBannerVisible());
  EXPECT_EQ(fail, 1) << "a caller waiting for the reward hears at once that none comes";
  EXPECT_EQ(LogCount("ShowBanner before the ads are initialized: dropped"), 1);
  EXPECT_EQ(LogCount("ShowInterstitial before the ads are initialized: dropped"), 1);
}

TEST_F(MobAdsNetworkTest, RewardedRequestBeforeAnyLoadFailsOnceAndStartsALoad) {
  int success = 0, fail = 0;
  Ads().InitializeAds();
  harness_.Frames(2);
  // The first rewarded load is already on its way but has not answered. It is counted here so that
  // the checks below see only the loads added by the asks.
  const int loadsAtStart = RewardedLoads();
  Ads().ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(success, 0);
  ASSERT_EQ(RewardedLoads(), loadsAtStart + 1);
  // The answers arrive after the caller was told of the failure; they must neither call fail again
  // nor show the ad late.
  AwaitAnswers();
  EXPECT_EQ(fail, 1);

  Ads().ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  // The ad has to run for a while before its close button can be tapped and the reward is earned.
  harness_.Seconds(3.2f);
  harness_.Tap(CloseButtonWorld());
  EXPECT_EQ(success, 1);
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(LogCount("Rewarded ad full screen content closed."), 1);
  EXPECT_EQ(RewardedLoads(), loadsAtStart + 2) << "the next rewarded ad is asked for after the close";
}

TEST_F(MobAdsNetworkTest, FailedRewardedLoadIsLoggedAndFailsTheNextRequest) {
  // Set before the ads are initialized, since the first loads go out within InitializeAndLoad.
  House().Settings().failLoads = true;
  InitializeAndLoad();
  EXPECT_EQ(LogCount("Rewarded ad failed to load an ad with error : No fill: the house network was told to fail"), 1);
  int fail = 0;
  Ads().ShowRewardedAd([] {}, [&] { ++fail; });
  EXPECT_EQ(fail, 1);
}

TEST_F(MobAdsNetworkTest, InterstitialHoldsTheGameMutedAndItsCloseButtonEndsIt) {
  InitializeAndLoad();
  // Starts from a known unmuted state, so the muting seen below is the ad's doing and the later
  // unmuting restores what was there.
  engine::Audio().SetMuted(false);
  float gameTime = harness_.Game().GetClock().Time();
  Ads().ShowInterstitial();
  harness_.Seconds(3.5f);
  // Exact equality is meant: the game clock may not advance by even one frame while the ad is up.
  EXPECT_EQ(harness_.Game().GetClock().Time(), gameTime) << "the game ran under the interstitial";
  EXPECT_TRUE(engine::Audio().IsMuted());
  ASSERT_TRUE(House().Stage().CloseButtonVisible()) << "no close button within 5 s";
  harness_.Tap(CloseButtonWorld());
  EXPECT_FALSE(harness_.Game().GetOverlays().HoldsGame());
  EXPECT_FALSE(engine::Audio().IsMuted());
  EXPECT_EQ(LogCount("Interstitial ad1 full screen content closed."), 1);
  harness_.Frames(1);
  EXPECT_GT(harness_.Game().GetClock().Time(), gameTime);
}

TEST_F(MobAdsNetworkTest, RateUsOpensTheStorePageOnlyForAPackageName) {
  struct Case {
    const char* packageName;
    bool opens;
  };
  // The name becomes part of a link, so it may hold only letters, digits, underscores and dots
  // between them. An empty name, a dot at either end, or a character such as a space, &, / or :
  // opens nothing and logs an error.
  const Case cases[] = {{"com.busyoffice.game", true}, {"busy_office2", true}, {"", false},
                        {".com.game", false},          {"com.game.", false},   {"com game", false},
                        {"com.game&id=x", false},      {"com/../evil", false}, {"https://x.example", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packageName);
    // Held by reference and compared with the size from before the call, because links opened by
    // earlier cases stay in the list.
    const auto& links = harness_.Game().GetPlatform().OpenedLinks();
    size_t before = links.size();
    Ads().PackageName = c.packageName;
    Ads().RateUs();
    if (c.opens) {
      ASSERT_EQ(links.size(), before + 1);
      EXPECT_EQ(links.back(), std::string("market://details?id=") + c.packageName);
    } else {
      EXPECT_EQ(links.size(), before);
      EXPECT_EQ(harness_.Game().GetLog().Lines().back().priority, engine::LogPriority::Error);
    }
  }
}

TEST_F(MobAdsNetworkTest, ConsentBasedStartInitializesOnlyOnceConsentIsThere) {
  House().Settings().failConsent = true;
  Ads().InitializeConsentBasedAds();
  AwaitAnswers();
  EXPECT_TRUE(Record().Find(AdRecord::kManager, "InitializeAds").empty());
  // A refusal is stored as 0; the fallback of -1 would show that nothing was written.
  EXPECT_EQ(harness_.Game().GetSettings().GetInt("Consent", -1), 0);
  EXPECT_EQ(harness_.Game().GetLog().Lines().back().text,
            "Failed to gather consent with error: Consent could not be gathered: the house network was told to fail");

  House().Settings().failConsent = false;
  Ads().InitializeConsentBasedAds();
  AwaitAnswers();
  EXPECT_EQ(Record().Find(AdRecord::kManager, "InitializeAds").size(), 1u);
  // With consent there, a later start initializes at once and again after gathering.
  Ads().InitializeConsentBasedAds();
  // The stored consent starts the ads at once, which makes two. The gathering still runs and
  // starts them again when it answers, which makes three.
  EXPECT_EQ(Record().Find(AdRecord::kManager, "InitializeAds").size(), 2u);
  AwaitAnswers();
  EXPECT_EQ(Record().Find(AdRecord::kManager, "InitializeAds").size(), 3u);
}

TEST_F(MobAdsNetworkTest, ScenesReachTheParameterlessOperationsByName) {
  engine::GameObject* manager = harness_.Find("AdsManager");
  ASSERT_NE(manager, nullptr);
  // SendMessage returns true when a component took the call by that name. The ads are not
  // initialized here, yet the record notes each ask even though ShowBanner is then dropped.
  EXPECT_TRUE(manager->SendMessage("ShowBanner"));
  EXPECT_TRUE(manager->SendMessage("HideBanner"));
  EXPECT_EQ(Record().Find(AdRecord::kManager, "ShowBanner").size(), 1u);
  EXPECT_EQ(Record().Find(AdRecord::kManager, "HideBanner").size(), 1u);
}

// Uses no fixture, because it needs two runs one after the other. The first ends in the middle of
// an interstitial, the state most likely to leak into the next: a held game, a live manager and a
// filled record.
TEST(MobAdsNetworkLifetime, EndsWithItsRunSoTheNextRunStartsFresh) {
  engine::RegisterEngineComponents();
  RegisterGame();
  {
    engine::Harness first(engine::Harness::Setup{.network = true, .draw = false});
    first.LoadSceneFile(Fixture("AdsRoom.json"));
    // With the usual gap the ask below would be held back, as this run has no play counted yet.
    first.Game().GetSettings().SetInt("FullScreenAdGap", 0);
    MobAdsNetwork::instance->InitializeAds();
    // Covers the two frames of the start and the half second until the loads answer, so slot 1 is
    // filled.
    first.Seconds(1);
    MobAdsNetwork::instance->ShowInterstitial();
    first.Frames(1);
    ASSERT_TRUE(first.Game().GetOverlays().HoldsGame());
  }
  EXPECT_EQ(MobAdsNetwork::instance, nullptr);
  EXPECT_EQ(sdk::HouseAds::Current(), nullptr);
  engine::Harness second(engine::Harness::Setup{.network = true, .draw = false});
  second.LoadSceneFile(Fixture("AdsRoom.json"));
  EXPECT_TRUE(sdk::HouseAds::Current()->Record().Events().empty());
  EXPECT_FALSE(second.Game().GetOverlays().HoldsGame());
}

}  // namespace
}  // namespace game
