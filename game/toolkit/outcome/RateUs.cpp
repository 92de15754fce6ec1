/*
 * Swaps the popup's next and replay buttons for the rate box and back, keeping the banners in
 * step. ShowRateBox does the swap in both directions; both answers end in CloseRateBox, which runs
 * it backwards and then asks for the banner again.
 */
#include "game/toolkit/outcome/RateUs.h"

#include "engine/core/GameObject.h"
#include "game/shell/AskAdManager.h"
#include "game/shell/SettingKeys.h"

namespace game {

void ShowRateBox(bool boxShown, engine::GameObject* rateUsBox, engine::GameObject* nextBtn,
                 engine::GameObject* replayBtn) {
  for (engine::GameObject* button : {nextBtn, replayBtn})
    if (button) button->SetActive(!boxShown);
  // Each object is optional: a null one is skipped and the others still switch.
  if (rateUsBox) rateUsBox->SetActive(boxShown);
  // No advertisement may sit on the box.
  if (boxShown) {
    AskAdManager(&MobAdsNetwork::HideBanner);
    AskAdManager(&MobAdsNetwork::HideCustomBanner);
  }
}

void CloseRateBox(engine::GameObject* rateUsBox, engine::GameObject* nextBtn, engine::GameObject* replayBtn) {
  ShowRateBox(false, rateUsBox, nextBtn, replayBtn);
  AskAdManager(&MobAdsNetwork::ShowBanner);
}

const engine::MethodTableBase* RateUs::Methods() const {
  static const engine::MethodTable<RateUs> methods{{"BtnYes", &RateUs::BtnYes}, {"BtnNo", &RateUs::BtnNo}};
  return &methods;
}

void RateUs::BtnYes() {
  WriteSetting(keys::kRated, 1);
  CloseRateBox(rateUsBox, nextBtn, replayBtn);
}

void RateUs::BtnNo() {
  CloseRateBox(rateUsBox, nextBtn, replayBtn);
}

}  // namespace game
