/*
 * Treats the active state of ExitPopBg as the dialog's only state. Update polls the back key and
 * calls Open, which hides the play object, blocks the privacy button and takes the ads away.
 * NoButton puts the menu back and YesButton asks the platform to quit; both are listed by name in
 * Methods.
 */
#include "game/shell/ExitPopUp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsConsent.h"
#include "game/shell/AskAdManager.h"
#include "game/toolkit/ArrowEffect.h"

namespace game {

namespace {
void SetShown(engine::GameObject* object, bool shown) {
  // Scene links may be unset, so a null object is skipped.
  if (object) object->SetActive(shown);
}

void SetPressable(engine::Button* button, bool pressable) {
  if (button) button->interactable = pressable;
}
}  // namespace

bool ExitPopUp::IsOpen() const {
  return ExitPopBg && ExitPopBg->ActiveSelf();
}

void ExitPopUp::Start() {
  SetShown(ExitPopBg, false);
  SetShown(blackTexture, false);
}

void ExitPopUp::Update() {
  // KeyHeld can be true for many frames in a row; the IsOpen test lets Open run once for a long
  // press.
  if (engine::GameInput().KeyHeld(engine::Key::Back) && !IsOpen() && AdsConsent::IsPolicyAccepted()) Open();
}

void ExitPopUp::Open() {
  engine::Log::Info("Exit Button Pressed");
  SetShown(ExitPopBg, true);
  SetShown(blackTexture, true);
  SetShown(playOfMainPage, false);
  SetPressable(privacyBtnCheck, false);
  // No advertisement may sit on a dialog.
  AskAdManager(&MobAdsNetwork::HideBanner);
  AskAdManager(&MobAdsNetwork::HideCustomBanner);
}

void ExitPopUp::NoButton() {
  Click();
  SetShown(ExitPopBg, false);
  SetShown(blackTexture, false);
  if (playOfMainPage) {
    playOfMainPage->SetActive(true);
    if (engine::GameObject* play = gameObject().GetScene()->Find("PlayBtn")) {
      // MainMenu::Start switches this button off and RateBtnM switches it on, but RateBtnM returns
      // early while the dialog is open. Enabling it here covers a dialog opened before that call.
      if (auto* button = play->GetComponent<engine::Button>()) button->SetEnabled(true);
      // One faint breath is enough, however often the dialog is closed.
      if (!play->GetComponent<ArrowEffect>()) play->AddComponent<ArrowEffect>();
    }
  }
  SetPressable(privacyBtnCheck, true);
  // Open hid both banners, but only the plain one is asked for again.
  AskAdManager(&MobAdsNetwork::ShowBanner);
}

void ExitPopUp::YesButton() {
  Click();
  engine::GamePlatform().Quit();
}

void ExitPopUp::Click() {
  if (buttonAudioSource && buttonClickSound) buttonAudioSource->PlayOneShot(buttonClickSound);
}

const engine::MethodTableBase* ExitPopUp::Methods() const {
  static const engine::MethodTable<ExitPopUp> methods{{"YesButton", &ExitPopUp::YesButton},
                                                      {"NoButton", &ExitPopUp::NoButton}};
  return &methods;
}

}  // namespace game
