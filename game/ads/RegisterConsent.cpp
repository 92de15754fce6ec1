/*
 * Binds the two consent behaviours to the field names scene files use: AdsConsent with its policy
 * address and its link to the menu, ConcentAndPolicy with its two panels.
 */
#include "game/ads/RegisterConsent.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdsConsent.h"
#include "game/ads/ConcentAndPolicy.h"
#include "game/shell/MainMenu.h"

namespace game {

void RegisterConsent(engine::ComponentRegistry& registry) {
  registry.Register<AdsConsent>()
      .Field("privacyPolicyUrl", &AdsConsent::privacyPolicyUrl)
      .Field("mainMenu", &AdsConsent::mainMenu);
  registry.Register<ConcentAndPolicy>()
      .Field("consentPanel", &ConcentAndPolicy::consentPanel)
      .Field("privacyPanel", &ConcentAndPolicy::privacyPanel);
}

}  // namespace game
