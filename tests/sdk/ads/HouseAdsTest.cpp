/*
 * Exercises the house ads through the network interface a game would use: loading, banners,
 * full-screen ads, consent and the automation commands. Requests are answered some frames later,
 * so a test asks, runs the harness past the latency and then looks at the callback's result, the
 * stage or the record of events. Full-screen ads hold the game and mute its sound until they
 * close, which is why clock, overlay and mute state are checked around them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioDevice.h"
#include "sdk/ads/HouseAdLayout.h"
#include "sdk/ads/HouseAds.h"
#include "sdk/ads/HouseAdsAutomation.h"

namespace sdk {
namespace {

// In field order: child-directed, the highest content rating allowed, and whether ads must be
// non-personalized.
const AdRequest kChildRequest{true, "G", false};

// A headless run with the house ads in it; the ads go before the run, as they do in the game.
class HouseAdsTest : public ::testing::Test {
 protected:
  HouseAdsTest()
      : harness_(engine::Harness::Setup{.network = true, .draw = false}), ads_(std::make_unique<HouseAds>()) {
    engine::RegisterEngineComponents();
    // Zero keeps an ad from closing by itself, so tests decide when it goes; the one about
    // self-closing sets its own time.
    ads_->Settings().autoCloseAfter = 0;
  }

  // The callback writes into a local by reference, so the wait must outlast the latency: the
  // answer has to come before this returns. A failed load gives back null.
  std::unique_ptr<InterstitialAd> LoadedInterstitial(const std::string& unit) {
    std::unique_ptr<InterstitialAd> loaded;
    ads_->Network().LoadInterstitial(
        unit, kChildRequest,
        [&](std::unique_ptr<InterstitialAd> ad, std::optional<AdError>) { loaded = std::move(ad); });
    harness_.Seconds(0.6f);
    return loaded;
  }

  std::unique_ptr<RewardedAd> LoadedRewarded() {
    std::unique_ptr<RewardedAd> loaded;
    ads_->Network().LoadRewarded(
        "rewarded-unit", kChildRequest,
        [&](std::unique_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = std::move(ad); });
    harness_.Seconds(0.6f);
    return loaded;
  }

  // The close button's place in the world, where a tap lands on it.
  engine::Vec2 CloseButtonWorld() {
    // The layout is in screen pixels while taps are given in world units, so the view converts
    // between them.
    engine::CameraView view = harness_.Game().GetRenderer()->MainView();
    return view.PixelToWorld(house_layout::CloseButtonOf(view).center);
  }

  bool Holding() { return harness_.Game().GetOverlays().HoldsGame(); }

  // Members are destroyed in reverse order, so declaring the harness first makes the ads go while
  // the run they are part of still exists.
  engine::Harness harness_;
  std::unique_ptr<HouseAds> ads_;
};

TEST_F(HouseAdsTest, LoadAnswersAfterTheLatencyAndFailsWhenTheNetworkIsGoneOrFailureIsInjected) {
  struct Case {
    const char* name;
    bool networkAtAnswer;
    bool injected;
    const char* error;  // a word of the error text; null: an ad comes back
  };
  const Case cases[] = {{"reachable", true, false, nullptr},
                        {"unreachable when it answers", false, false, "Network"},
                        {"injected failure", true, true, "No fill"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_->Settings().latency = 0.5f;
    bool answered = false;
    std::unique_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
    ads_->Network().LoadInterstitial("unit", kChildRequest,
                                     [&](std::unique_ptr<InterstitialAd> a, std::optional<AdError> e) {
                                       answered = true, ad = std::move(a), error = e;
                                     });
    // A latency of 0.5 s is 30 frames: nothing may come in the first 29, and the answer is due in
    // the next one.
    harness_.Frames(29);
    EXPECT_FALSE(answered) << "answered before the latency";
    // The network changes only after the request is under way, which shows that reachability is
    // judged when the answer is due and not when the ad is asked for.
    harness_.Game().GetPlatform().SetNetworkOverride(c.networkAtAnswer);
    ads_->Settings().failLoads = c.injected;
    harness_.Frames(1);
    ASSERT_TRUE(answered);
    if (c.error) {
      EXPECT_EQ(ad, nullptr);
      ASSERT_TRUE(error);
      EXPECT_NE(error->message.find(c.error), std::string::npos) << error->message;
      // The record keeps growing over the cases, so the newest failure is the one that belongs to
      // this case.
      EXPECT_EQ(ads_->Record().Find(AdRecord::kSdk, "loadFailed").back().parameters["error"], error->message);
    } else {
      EXPECT_FALSE(error);
      ASSERT_NE(ad, nullptr);
      EXPECT_TRUE(ad->CanShow());
    }
    // Later cases share the same platform and settings and must start with both working.
    harness_.Game().GetPlatform().SetNetworkOverride(true);
    ads_->Settings().failLoads = false;
  }
}

TEST_F(HouseAdsTest, RecordsEveryRequestWithItsAudienceFlags) {
  ads_->Network().LoadRewarded("r", {true, "G", true}, [](auto, auto) {});
  auto banner = ads_->Network().CreateBanner("b", AdSize::MediumRectangle, AdPosition::BottomLeft);
  banner->Load({false, "PG", false});
  // No frame has run yet: a load is recorded when it is asked for, not when it is answered.
  std::vector<AdEvent> loads = ads_->Record().Find(AdRecord::kSdk, "load");
  ASSERT_EQ(loads.size(), 2u);
  // Comparing the whole object also catches a flag that is missing or one too many.
  EXPECT_EQ(loads[0].parameters, (nlohmann::json{{"format", "rewarded"},
                                                 {"unit", "r"},
                                                 {"childDirected", true},
                                                 {"maxAdContentRating", "G"},
                                                 {"nonPersonalized", true}}));
  EXPECT_EQ(loads[1].parameters["size"], "mediumRectangle");
  EXPECT_EQ(loads[1].parameters["maxAdContentRating"], "PG");
  EXPECT_EQ(ads_->Record().Find(AdRecord::kSdk, "createBanner")[0].parameters["position"], "bottomLeft");
}

TEST_F(HouseAdsTest, NextFrameActionsRunInTheNextFrameOnly) {
  std::vector<uint64_t> ranAt;
  ads_->Network().RunOnMainThreadNextFrame([&] {
    ranAt.push_back(harness_.FrameCount());
    // Queued from inside a running action, this one must wait for the following frame and not run
    // in the same pass.
    ads_->Network().RunOnMainThreadNextFrame([&] { ranAt.push_back(harness_.FrameCount()); });
  });
  EXPECT_TRUE(ranAt.empty());
  uint64_t queuedAt = harness_.FrameCount();
  // Three frames for two actions: the spare one would reveal an action that ran twice.
  harness_.Frames(3);
  // The tick comes before the frame's step, so the clock still shows the previous frame.
  EXPECT_EQ(ranAt, (std::vector<uint64_t>{queuedAt, queuedAt + 1}));
}

TEST_F(HouseAdsTest, BannerShowsOnceLoadedHidesAndGoesForGoodWhenDestroyed) {
  auto banner = ads_->Network().CreateBanner("b", AdSize::Banner, AdPosition::Bottom);
  int loadedCalls = 0;
  banner->SetLoadedHandler([&] { ++loadedCalls; });
  banner->Load(kChildRequest);
  EXPECT_FALSE(ads_->BannerVisible());
  harness_.Seconds(0.6f);
  EXPECT_EQ(loadedCalls, 1);
  EXPECT_TRUE(ads_->BannerVisible());
  EXPECT_FALSE(ads_->CustomBannerVisible());
  banner->Hide();
  EXPECT_FALSE(ads_->BannerVisible());
  banner->Show();
  EXPECT_TRUE(ads_->BannerVisible());

  // Destroyed with a load still pending: the answer must be dropped, so the handler's count stays
  // at 1 after the latency has passed.
  banner->Load(kChildRequest);
  banner->Destroy();
  harness_.Seconds(0.6f);
  EXPECT_EQ(loadedCalls, 1) << "a destroyed banner answered its load";
  EXPECT_FALSE(ads_->BannerVisible());
  // Show on a destroyed banner must do nothing, unlike Show after Hide.
  banner->Show();
  EXPECT_FALSE(ads_->BannerVisible());
}

TEST_F(HouseAdsTest, InterstitialHoldsTheGameMutedUntilItsCloseButtonIsTapped) {
  // Starts from a known unmuted state, because the close puts back whatever the ad found.
  engine::Audio().SetMuted(false);
  auto ad = LoadedInterstitial("i");
  ASSERT_NE(ad, nullptr);
  int closed = 0;
  ad->SetClosedHandler([&] { ++closed; });
  // Read before the ad is shown, so that any step the game takes under the ad shows up as a
  // difference.
  float gameTime = harness_.Game().GetClock().Time();
  ad->Show();
  EXPECT_FALSE(ad->CanShow()) << "an ad is shown once";
  EXPECT_THROW(ad->Show(), std::logic_error);

  harness_.Seconds(2.5f);
  EXPECT_TRUE(Holding());
  EXPECT_TRUE(engine::Audio().IsMuted());
  EXPECT_FALSE(ads_->Stage().CloseButtonVisible());
  // The button's place is tapped before the button appears, to show that hiding it also disables
  // it.
  harness_.Tap(CloseButtonWorld());
  EXPECT_EQ(closed, 0) << "closed before its countdown ended";

  harness_.Seconds(0.5f);
  EXPECT_TRUE(ads_->Stage().CloseButtonVisible()) << "no close button 3 s into the ad";
  // Moved 6 units left and 4 down, well off the button, while the button does take taps.
  harness_.Tap(CloseButtonWorld() + engine::Vec2{-6, -4});
  EXPECT_EQ(closed, 0) << "a tap far from the button closed the ad";
  EXPECT_EQ(harness_.Game().GetClock().Time(), gameTime) << "the game ran while the ad covered it";
  harness_.Tap(CloseButtonWorld());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Holding());
  EXPECT_FALSE(engine::Audio().IsMuted());
  // No frames are asked for after the tap, so the time gained here comes from those the tap itself
  // ran once the ad had closed.
  EXPECT_GT(harness_.Game().GetClock().Time(), gameTime) << "the game did not go on after the close";
}

TEST_F(HouseAdsTest, ClosingRestoresTheMuteItFound) {
  // The opposite start to the test above: an ad that simply unmuted on closing would pass there
  // and fail here.
  engine::Audio().SetMuted(true);
  auto ad = LoadedInterstitial("i");
  ad->Show();
  harness_.Frames(1);
  // Closes the ad directly after a single frame, without waiting for the countdown that the close
  // button needs.
  ads_->CloseFullScreenAd();
  EXPECT_TRUE(engine::Audio().IsMuted());
}

TEST_F(HouseAdsTest, UnclosedAdClosesItselfAfterTheConfiguredTime) {
  ads_->Settings().autoCloseAfter = 4;
  auto ad = LoadedInterstitial("i");
  int closed = 0;
  ad->SetClosedHandler([&] { ++closed; });
  ad->Show();
  // 4 s is 240 frames, so the ad must still be up after 239 and gone after one more.
  harness_.Frames(239);
  EXPECT_EQ(closed, 0);
  harness_.Frames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Holding());
}

TEST_F(HouseAdsTest, RewardedAdPaysBeforeItReportsTheClose) {
  auto ad = LoadedRewarded();
  ASSERT_NE(ad, nullptr);
  std::vector<std::string> order;
  ad->SetClosedHandler([&] { order.push_back("closed"); });
  ad->Show([&](const Reward& r) { order.push_back("reward " + std::to_string(r.amount)); });
  // Just past the 3 s after which the close button takes taps.
  harness_.Seconds(3.2f);
  harness_.Tap(CloseButtonWorld());
  // Both callbacks write to one list, so the order is checked along with the reward's amount.
  EXPECT_EQ(order, (std::vector<std::string>{"reward 1", "closed"}));
}

TEST_F(HouseAdsTest, ClosedHandlerMayReplaceTheAdItBelongsTo) {
  // The game's managers destroy the closed ad from its own handler to load the next one.
  auto ad = LoadedInterstitial("i");
  // The handler captures the owning pointer by reference, so it destroys the ad while its close is
  // still being reported; whatever closes an ad must not need that object afterwards.
  ad->SetClosedHandler([&] { ad.reset(); });
  ad->Show();
  ads_->CloseFullScreenAd();
  EXPECT_EQ(ad, nullptr);
}

TEST_F(HouseAdsTest, GoingAwayTakesTheAdOffTheScreenAndLeavesHandlesInert) {
  engine::Audio().SetMuted(false);
  auto ad = LoadedInterstitial("i");
  auto banner = ads_->Network().CreateBanner("b", AdSize::Banner, AdPosition::Top);
  ad->Show();
  harness_.Frames(1);
  // The ad and the banner outlive the network that made them, and the calls on both below must
  // still be harmless.
  ads_.reset();
  EXPECT_FALSE(Holding()) << "the overlay stayed in the run";
  EXPECT_FALSE(engine::Audio().IsMuted());
  EXPECT_EQ(HouseAds::Current(), nullptr);
  EXPECT_FALSE(ad->CanShow());
  // Nothing is expected of this load except that neither the call nor the following frames fail.
  banner->Load(kChildRequest);
  harness_.Frames(2);
}

TEST_F(HouseAdsTest, ConsentAllowsAdsOnlyAfterASuccessfulGathering) {
  ConsentService& consent = ads_->Consent();
  std::vector<std::optional<std::string>> answers;
  EXPECT_FALSE(consent.CanRequestAds());
  ads_->Settings().failConsent = true;
  // An answer with text is an error and an empty one means success. A failed gathering leaves ads
  // forbidden but can be tried again, as the second call shows.
  consent.Gather([&](std::optional<std::string> e) { answers.push_back(e); });
  harness_.Seconds(0.6f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0]);
  EXPECT_FALSE(consent.CanRequestAds());
  ads_->Settings().failConsent = false;
  consent.Gather([&](std::optional<std::string> e) { answers.push_back(e); });
  harness_.Seconds(0.6f);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FALSE(answers[1]);
  EXPECT_TRUE(consent.CanRequestAds());
}

TEST_F(HouseAdsTest, AutomationCommandsSteerTheNetworkAndTheReportShowsIt) {
  RegisterHouseAdsAutomation();
  engine::ScriptRunner runner(harness_);
  // Each command goes through the same line splitting and runner, and its JSON reply is returned
  // for checking.
  auto run = [&](const std::string& line) {
    std::string error;
    return runner.Execute(engine::SplitScriptLine(line, error));
  };
  EXPECT_EQ(run("ads-latency 0.25")["adSettings"]["latency"], 0.25);
  EXPECT_EQ(run("ads-fail on")["adSettings"]["fail"], true);
  EXPECT_EQ(run("ads-close-after 2")["adSettings"]["closeAfter"], 2.0);
  EXPECT_TRUE(run("ads-latency soon").contains("error"));
  EXPECT_TRUE(run("ads-fail maybe").contains("error"));
  // The rejected "maybe" left the earlier "on" in place.
  EXPECT_TRUE(ads_->Settings().failLoads);

  ads_->Network().LoadInterstitial("u", kChildRequest, [](auto, auto) {});
  // The latency of 0.25 s set above is 15 frames, just enough for the injected failure to be
  // recorded as the second event.
  harness_.Frames(15);
  nlohmann::json report = run("ads")["ads"];
  EXPECT_EQ(report["initialized"], false);
  ASSERT_EQ(report["events"].size(), 2u);
  EXPECT_EQ(report["events"][0]["call"], "load");
  EXPECT_EQ(report["events"][0]["source"], "sdk");
  EXPECT_EQ(report["events"][1]["call"], "loadFailed");
  // With no ad on screen the command reports false and not an error.
  EXPECT_EQ(run("ads-close")["closed"], false);

  // Loads must succeed again before an ad can be put on screen for the rest of the test.
  run("ads-fail off");
  auto ad = LoadedInterstitial("u");
  ad->Show();
  EXPECT_EQ(run("ads")["ads"]["fullScreen"]["format"], "interstitial");
  EXPECT_EQ(run("ads-close")["closed"], true);
  EXPECT_TRUE(run("ads")["ads"]["fullScreen"].is_null());
}

}  // namespace
}  // namespace sdk
