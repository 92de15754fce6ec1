/*
 * Remembers which of the two banners were showing, hides those, and later shows the same ones
 * again.
 */
#include "game/toolkit/BannersAside.h"

#include "game/ads/MobAdsNetwork.h"

namespace game {

namespace {
bool Showing(const std::unique_ptr<sdk::BannerView>& view, BannerStatus status) {
  return view && status == BannerStatus::Show;
}
}  // namespace

void BannersAside::Take() {
  MobAdsNetwork* ads = MobAdsNetwork::instance;
  if (!ads) return;
  // Both flags are noted before either banner is hidden, since Restore relies on them.
  banner_ = Showing(ads->bannerView, ads->statusOfBanner);
  customBanner_ = Showing(ads->customBannerView, ads->statusOfCustomBanner);
  if (banner_) ads->HideBanner();
  if (customBanner_) ads->HideCustomBanner();
}

void BannersAside::Restore() {
  MobAdsNetwork* ads = MobAdsNetwork::instance;
  if (ads && banner_) ads->ShowBanner();
  if (ads && customBanner_) ads->ShowCustomBanner();
  // With the flags cleared, a second Restore shows nothing.
  banner_ = customBanner_ = false;
}

}  // namespace game
