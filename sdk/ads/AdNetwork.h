#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdError.h"
#include "sdk/ads/AdPosition.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/AdSize.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"

namespace sdk {

struct InitializationStatus {
  bool ready = false;
  std::string description;
};

// A completed load hands over the ad, or an error (either may be missing).
using InterstitialLoaded = std::function<void(std::unique_ptr<InterstitialAd> ad, std::optional<AdError> error)>;
using RewardedLoaded = std::function<void(std::unique_ptr<RewardedAd> ad, std::optional<AdError> error)>;

// The mobile ad network as the game uses it. A real network's adapter implements this; the house
// network stands in for it everywhere else.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Asks that ad events (loaded, closed, rewards) be delivered on the main thread.
  virtual void SetRaiseEventsOnMainThread(bool enabled) = 0;
  virtual void Initialize(std::function<void(const InitializationStatus&)> completion) = 0;
  // Runs the action on the main thread at the start of the next frame.
  virtual void RunOnMainThreadNextFrame(std::function<void()> action) = 0;

  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request, InterstitialLoaded completion) = 0;
  virtual void LoadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded completion) = 0;
};

}  // namespace sdk
