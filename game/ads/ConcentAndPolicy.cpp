/*
 * Asks for ad consent once and remembers the answer. Start shows the panel only while no answer is
 * stored; with one, it sets up the ads straight away. Both buttons go through one path that stores
 * the answer, hides the panel and starts the ads.
 */
#include "game/ads/ConcentAndPolicy.h"

#include "engine/core/GameObject.h"
#include "game/ads/ConsentedAds.h"
#include "game/shell/SettingKeys.h"

namespace game {

namespace {
void SetShown(engine::GameObject* object, bool shown) {
  // Either panel may be left unset in the scene; it is then skipped.
  if (object) object->SetActive(shown);
}
}  // namespace

void ConcentAndPolicy::Start() {
  // Tests for presence, not value: a stored 0 is a decline and must not bring the question back.
  bool answered = HasSetting(keys::kConsentSet);
  SetShown(consentPanel, !answered);
  if (answered) InitializeAdsForStoredConsent();
}

void ConcentAndPolicy::Accept() {
  Answer(1);
}

void ConcentAndPolicy::Decline() {
  Answer(0);
}

void ConcentAndPolicy::Answer(int32_t consentSet) {
  // Written first, since the setup below reads the stored answer to choose the kind of ads.
  WriteSetting(keys::kConsentSet, consentSet);
  SetShown(consentPanel, false);
  InitializeAdsForStoredConsent();
}

void ConcentAndPolicy::ShowPrivacy() {
  SetShown(privacyPanel, true);
}

void ConcentAndPolicy::PrivacyOkay() {
  SetShown(privacyPanel, false);
}

const engine::MethodTableBase* ConcentAndPolicy::Methods() const {
  static const engine::MethodTable<ConcentAndPolicy> methods{{"Accept", &ConcentAndPolicy::Accept},
                                                             {"Decline", &ConcentAndPolicy::Decline},
                                                             {"ShowPrivacy", &ConcentAndPolicy::ShowPrivacy},
                                                             {"PrivacyOkay", &ConcentAndPolicy::PrivacyOkay}};
  return &methods;
}

}  // namespace game
