/*
 * Ties the ad manager's public members to the field names scene files use, then passes the same
 * registry on to the consent types and sets up the house-ads automation. A caller needs only this
 * one function for the three steps.
 */
#include "game/ads/RegisterAds.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/RegisterConsent.h"
#include "sdk/ads/HouseAdsAutomation.h"

namespace game {

void RegisterAds(engine::ComponentRegistry& registry) {
  using M = MobAdsNetwork;
  // Each string is the name looked up in a scene and the member pointer is where the value goes,
  // so a renamed member can keep its old string.
  registry.Register<M>()
      .Field("PackageName", &M::PackageName)
      .Field("storeLinkPrefix", &M::storeLinkPrefix)
      .Field("_bannerType", &M::_bannerType)
      .Field("_bannerPosition", &M::_bannerPosition)
      .Field("statusOfBanner", &M::statusOfBanner)
      .Field("_customBannerPosition", &M::_customBannerPosition)
      .Field("statusOfCustomBanner", &M::statusOfCustomBanner)
      .Field("AdUnit_Banner", &M::AdUnit_Banner)
      .Field("AdUnit_Custom_Banner", &M::AdUnit_Custom_Banner)
      .Field("AdUnit_Interstitial1", &M::AdUnit_Interstitial1)
      .Field("AdUnit_Interstitial2", &M::AdUnit_Interstitial2)
      .Field("AdUnit_Interstitial3", &M::AdUnit_Interstitial3)
      .Field("AdUnit_Rewarded", &M::AdUnit_Rewarded)
      .Field("tagForChildDirectedTreatment", &M::tagForChildDirectedTreatment)
      .Field("maxAdContentRating", &M::maxAdContentRating);
  RegisterConsent(registry);
  // Takes no registry, unlike the two registrations before it.
  sdk::RegisterHouseAdsAutomation();
}

}  // namespace game
