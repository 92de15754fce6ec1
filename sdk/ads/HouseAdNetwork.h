#pragma once
#include <memory>

#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/HouseAdStage.h"

namespace sdk {

// The stand-in ad network: house ads with no traffic. Loads answer after the stage's latency and
// fail when the network is unreachable or a failure is injected; shown ads are placeholders drawn by
// the house overlay. Every call is written to the stage's record.
class HouseAdNetwork final : public AdNetwork {
 public:
  explicit HouseAdNetwork(std::weak_ptr<HouseAdStage> stage) : stage_(std::move(stage)) {}

  void SetRaiseEventsOnMainThread(bool enabled) override;
  void Initialize(std::function<void(const InitializationStatus&)> completion) override;
  void RunOnMainThreadNextFrame(std::function<void()> action) override;

  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  void LoadInterstitial(const std::string& unitId, const AdRequest& request, InterstitialLoaded completion) override;
  void LoadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded completion) override;

 private:
  // Loads a full-screen ad and hands the stage's ad to `deliver`, or an error.
  void LoadFullScreen(FullScreenFormat format, const std::string& unitId, const AdRequest& request,
                      std::function<void(std::shared_ptr<HouseFullScreenAd>, std::optional<AdError>)> deliver);

  std::weak_ptr<HouseAdStage> stage_;
};

// The record's description of a request: its format, unit and flags.
nlohmann::json RequestParameters(std::string_view format, const std::string& unitId, const AdRequest& request);

}  // namespace sdk
