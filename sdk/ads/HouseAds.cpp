/*
 * Builds one stage and shares it between the network, the consent service and the overlay, so all
 * of them see the same settings, timers and record. Construction puts the overlay into the game's
 * host and makes this object current; destruction undoes both by restoring the one before it.
 * Instances must therefore go in the reverse order of their creation.
 */
#include "sdk/ads/HouseAds.h"

#include <algorithm>

#include "engine/app/OverlayHost.h"

namespace sdk {

namespace {
HouseAds* current = nullptr;

bool AnyOnScreen(const HouseAdStage& stage, bool mediumRectangle) {
  auto banners = stage.Banners();
  // Comparing the two truth values serves both callers: true matches medium rectangles, false
  // matches every other size.
  return std::any_of(banners.begin(), banners.end(), [&](const auto& b) {
    return b->OnScreen() && (b->size == AdSize::MediumRectangle) == mediumRectangle;
  });
}
}  // namespace

HouseAds::HouseAds()
    : stage_(std::make_shared<HouseAdStage>()),
      network_(stage_),
      consent_(stage_),
      overlay_(*stage_),
      previous_(current) {
  engine::GameOverlays().Add(overlay_);
  current = this;
}

HouseAds::~HouseAds() {
  // The host was given the overlay member itself, so it has to let go before the members are
  // destroyed.
  engine::GameOverlays().Remove(overlay_);
  current = previous_;
}

HouseAds* HouseAds::Current() {
  return current;
}

bool HouseAds::BannerVisible() const {
  return AnyOnScreen(*stage_, false);
}

bool HouseAds::CustomBannerVisible() const {
  return AnyOnScreen(*stage_, true);
}

// A banner's "visible" is OnScreen(), so one still loading reports false although its own flag is
// true. "fullScreen" and the consent "error" are null when there is nothing to tell, so their keys
// are present either way.
nlohmann::json HouseAds::Report() const {
  nlohmann::json banners = nlohmann::json::array();
  for (const auto& b : stage_->Banners())
    banners.push_back({{"unit", b->unitId},
                       {"size", AdSizeName(b->size)},
                       {"position", AdPositionName(b->position)},
                       {"loaded", b->loaded},
                       {"visible", b->OnScreen()}});
  nlohmann::json fullScreen;
  if (const HouseFullScreenAd* ad = stage_->Showing())
    fullScreen = {{"format", FullScreenFormatName(ad->format)},
                  {"unit", ad->unitId},
                  {"closeButton", stage_->CloseButtonVisible()}};
  return {{"initialized", stage_->initialized},
          {"events", stage_->record.EventsJson()},
          {"bannerVisible", BannerVisible()},
          {"customBannerVisible", CustomBannerVisible()},
          {"fullScreen", fullScreen},
          {"banners", banners},
          {"consent",
           {{"canRequestAds", consent_.CanRequestAds()},
            {"error", stage_->consentError ? nlohmann::json(*stage_->consentError) : nlohmann::json()}}}};
}

}  // namespace sdk
