#pragma once

namespace game {

// Sets up the ad manager for the consent answer kept under "ConsentSet": after a decline every
// request it makes asks for non-personalised ads; an acceptance, or no answer, keeps ordinary ones.
void InitializeAdsForStoredConsent();

}  // namespace game
