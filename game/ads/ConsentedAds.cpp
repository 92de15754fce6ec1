/*
 * Passes a stored decline to the living ad manager before starting it; without a manager it does
 * nothing.
 */
#include "game/ads/ConsentedAds.h"

#include "game/ads/MobAdsNetwork.h"
#include "game/shell/SettingKeys.h"

namespace game {

void InitializeAdsForStoredConsent() {
  MobAdsNetwork* ads = MobAdsNetwork::instance;
  if (!ads) return;
  if (HasSetting(keys::kConsentSet) && ReadSetting(keys::kConsentSet) == 0) ads->SetNonPersonalizedAds(true);
  ads->InitializeAds();
}

}  // namespace game
