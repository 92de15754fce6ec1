#pragma once
#include <memory>
#include <nlohmann/json.hpp>

#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/ads/HouseAdOverlay.h"
#include "sdk/ads/HouseAdStage.h"
#include "sdk/ads/HouseConsentService.h"

namespace sdk {

// The house ad network and consent service of one run, with their record and their overlay in the
// running game's overlay host. Make it while a run's services are installed and let it go before
// the run ends; the newest one alive is the current one, which the automation interface reaches.
class HouseAds {
 public:
  HouseAds();
  HouseAds(const HouseAds&) = delete;
  ~HouseAds();

  AdNetwork& Network() { return network_; }
  ConsentService& Consent() { return consent_; }
  HouseAdSettings& Settings() { return stage_->settings; }
  const AdRecord& Record() const { return stage_->record; }
  AdRecord& Record() { return stage_->record; }
  const HouseAdStage& Stage() const { return *stage_; }

  // Closes the full-screen ad on screen as if it had been watched; false when none shows.
  bool CloseFullScreenAd() { return stage_->CloseFullScreen(); }
  // A strip banner (standard or smart size) is on screen.
  bool BannerVisible() const;
  // The medium rectangle, the game's custom banner, is on screen.
  bool CustomBannerVisible() const;

  // {"initialized", "events", "bannerVisible", "customBannerVisible", "fullScreen", "banners", "consent"}
  nlohmann::json Report() const;

  static HouseAds* Current();

 private:
  std::shared_ptr<HouseAdStage> stage_;
  HouseAdNetwork network_;
  HouseConsentService consent_;
  HouseAdOverlay overlay_;
  HouseAds* previous_;
};

}  // namespace sdk
