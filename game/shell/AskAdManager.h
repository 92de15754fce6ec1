#pragma once
#include "game/ads/MobAdsNetwork.h"

namespace game {

// Scene code reaches the ad manager only through its instance; a run without one shows no ads.
inline void AskAdManager(void (MobAdsNetwork::*operation)()) {
  if (auto* ads = MobAdsNetwork::instance) (ads->*operation)();
}

// A run without a manager has no ad on screen.
inline bool FullScreenAdOnScreen() {
  return MobAdsNetwork::instance && MobAdsNetwork::instance->FullScreenAdOnScreen();
}

}  // namespace game
