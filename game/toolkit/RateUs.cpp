/*
 * Swaps the rating box with the next and replay buttons, so that either the box or the buttons
 * show. Both answers close the box, but only BtnYes stores the rated setting.
 */
#include "game/toolkit/RateUs.h"

#include "engine/core/GameObject.h"
#include "game/shell/SettingKeys.h"

namespace game {

void ShowRateBox(bool boxShown, engine::GameObject* rateUsBox, engine::GameObject* nextBtn,
                 engine::GameObject* replayBtn) {
  // Null objects are skipped, so a scene may leave out the box or either button.
  for (engine::GameObject* button : {nextBtn, replayBtn})
    if (button) button->SetActive(!boxShown);
  if (rateUsBox) rateUsBox->SetActive(boxShown);
}

const engine::MethodTableBase* RateUs::Methods() const {
  static const engine::MethodTable<RateUs> methods{{"BtnYes", &RateUs::BtnYes}, {"BtnNo", &RateUs::BtnNo}};
  return &methods;
}

void RateUs::BtnYes() {
  WriteSetting(keys::kRated, 1);
  ShowRateBox(false, rateUsBox, nextBtn, replayBtn);
}

void RateUs::BtnNo() {
  ShowRateBox(false, rateUsBox, nextBtn, replayBtn);
}

}  // namespace game
