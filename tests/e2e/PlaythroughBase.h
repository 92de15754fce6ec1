#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sdk/ads/HouseAdLayout.h"
#include "sdk/ads/HouseAds.h"
#include "tests/game/shell/MenuTest.h"

namespace playthrough {

// What every whole-level playthrough does between the scenes: waiting for a step, for a scene to
// open, and closing an interstitial as a child would.
class PlaythroughBase : public menutest::MenuTest {
 protected:
  static constexpr int kPatience = 60 * 60;  // frames: far longer than any step of a level takes

  // Frames until the condition holds, at most `limit`.
  testing::AssertionResult RunUntil(const std::function<bool()>& condition, const std::string& what,
                                    int limit = kPatience) {
    for (int frame = 0; frame < limit; ++frame) {
      if (condition()) return testing::AssertionSuccess();
      harness->Frames(1);
    }
    return testing::AssertionFailure() << "never happened: " << what;
  }
  // Frames until that scene has opened and run its first frame (the frame of the load draws it
  // before its behaviours start).
  testing::AssertionResult UntilScene(int buildIndex) {
    testing::AssertionResult opened =
        RunUntil([&] { return harness->BuildIndex() == buildIndex; }, "scene " + std::to_string(buildIndex));
    harness->Frames(1);
    return opened;
  }

  static bool InterstitialOnScreen() {
    const sdk::HouseFullScreenAd* ad = sdk::HouseAds::Current()->Stage().Showing();
    return ad && ad->format == sdk::FullScreenFormat::Interstitial;
  }
  // Waits out the countdown and taps the ad's close button; the game stands still meanwhile.
  void CloseInterstitial() {
    const uint64_t heldAt = harness->FrameCount();
    const int scene = harness->BuildIndex();
    ASSERT_TRUE(RunUntil([] { return sdk::HouseAds::Current()->Stage().CloseButtonVisible(); }, "the close button"));
    EXPECT_EQ(harness->FrameCount(), heldAt) << "the game waits behind the ad";
    EXPECT_EQ(harness->BuildIndex(), scene);
    engine::CameraView view = harness->Game().GetRenderer()->MainView();
    harness->Tap(view.PixelToWorld(sdk::house_layout::CloseButtonOf(view).center));
    EXPECT_FALSE(InterstitialOnScreen());
  }
};

}  // namespace playthrough
