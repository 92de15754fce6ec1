/*
 * Holds back advertising until the privacy policy is accepted. With a stored acceptance, Awake
 * hides the panel's contents and Start sets up the ads, or only shows the banner if that was done
 * earlier in the run. Otherwise the panel stays until the start button stores the acceptance and
 * sets up the ads itself.
 */
#include "game/toolkit/ParentGate.h"
#include "game/ads/AdsConsent.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/ads/ConsentedAds.h"
#include "game/shell/AskAdManager.h"
#include "game/shell/MainMenu.h"
#include "game/shell/SettingKeys.h"

namespace game {

namespace {
constexpr int32_t kPolicyAccepted = 100;
}  // namespace

bool AdsConsent::IsPolicyAccepted() {
  return ReadSetting(keys::kPolicyOff) == kPolicyAccepted;
}

void AdsConsent::Awake() {
  if (IsPolicyAccepted()) StartRoutine(Setting());
}

// The panel itself stays up a moment longer, so that its Start still runs.
engine::Routine AdsConsent::Setting() {
  // Only the children vanish at once; the panel object follows after one second.
  for (const auto& child : gameObject().Children()) child->SetActive(false);
  co_await engine::WaitSeconds{1};
  gameObject().SetActive(false);
}

void AdsConsent::Start() {
  if (!IsPolicyAccepted()) return;
  // The flag is static, so it outlives this panel: coming back to the scene in the same run shows
  // the banner instead of initializing again.
  if (!isFirstTime) {
    ShowBanner();
    return;
  }
  engine::Log::Info("initilize");
  InitializeAdsForStoredConsent();
  if (mainMenu) mainMenu->CallBannre_Custum();
  isFirstTime = false;
}

void AdsConsent::ShowBanner() {
  engine::Log::Info("Show Banner");
  AskAdManager(&MobAdsNetwork::ShowBanner);
}

void AdsConsent::StartPolicyBtnClicked() {
  WriteSetting(keys::kPolicyOff, kPolicyAccepted);
  isFirstTime = false;
  // Must be stored before the ads are set up, because the setup reads this answer; 1 keeps
  // ordinary requests.
  WriteSetting(keys::kConsentSet, 1);
  InitializeAdsForStoredConsent();
  gameObject().SetActive(false);
}

void AdsConsent::VisitPolicy() {
  // The lambda holds its own copy of the address, so it does not depend on this panel when the
  // gate runs it.
  ParentGate::Ask([url = privacyPolicyUrl] { engine::GamePlatform().OpenLink(url); });
}

const engine::MethodTableBase* AdsConsent::Methods() const {
  static const engine::MethodTable<AdsConsent> methods{{"ShowBanner", &AdsConsent::ShowBanner},
                                                       {"StartPolicyBtnClicked", &AdsConsent::StartPolicyBtnClicked},
                                                       {"VisitPolicy", &AdsConsent::VisitPolicy}};
  return &methods;
}

}  // namespace game
