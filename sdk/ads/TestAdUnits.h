#pragma once

namespace sdk {

// The ad units the network publishes for testing: they always answer with sample ads and never
// count as real traffic, so a build without the game's own units is safe to play.
inline constexpr const char* kTestBannerUnit = "house-test/banner";
inline constexpr const char* kTestInterstitialUnit = "house-test/interstitial";
inline constexpr const char* kTestRewardedUnit = "house-test/rewarded";

}  // namespace sdk
