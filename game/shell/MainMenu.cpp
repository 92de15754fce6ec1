/*
 * Runs the start scene by looking up objects by name and skipping those that are absent. Start
 * disables the play button and begins the title motion, which is given the name RateBtnM; that
 * method enables the button. Play then sets the flag and scene index that LoadingScreen reads and
 * opens the loading scene. Opening the privacy panel hides the ads and disables the exit dialog,
 * and closing it reverses this except for the custom banner.
 */
#include "game/shell/MainMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "game/shell/AskAdManager.h"
#include "game/shell/ExitPopUp.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SceneRouting.h"
#include "game/toolkit/ArrowEffect.h"

namespace game {

namespace {
constexpr float kBannerDelay = 3;

engine::GameObject* FindActive(std::string_view name) {
  return engine::Scenes().ActiveScene().Find(name);
}

// Gives null both for a missing object and for a missing component, so callers need a single test.
template <class T>
T* ComponentOn(std::string_view name) {
  engine::GameObject* object = FindActive(name);
  return object ? object->GetComponent<T>() : nullptr;
}

void PlaySound(std::string_view name) {
  if (auto* source = ComponentOn<engine::AudioSource>(name)) source->Play();
}
}  // namespace

void MainMenu::Start() {
  if (engine::Camera* camera = engine::Camera::Main()) camera->aspect = 1.5f;
  if (auto* play = ComponentOn<engine::Button>("PlayBtn")) play->SetEnabled(false);
  // The last two arguments name the method, RateBtnM, and the object it belongs to; without that
  // call the play button would stay disabled unless the exit dialog is closed with "No".
  motion_.Moves("Title", -1.42f, 1.2f, 1, 0.5f, static_cast<int>(engine::Ease::OutElastic), "RateBtnM", &gameObject());
  engine::GameInput().multiTouchEnabled = false;
  // Play is called only on a source that is not running, so a tune already playing when the menu
  // starts again is not restarted.
  auto* music = ComponentOn<engine::AudioSource>("BgSound");
  // The music runs also with the sound off, silent, so switching the sound on brings it back.
  if (music && !music->IsPlaying()) music->Play();
}

void MainMenu::Update() {
  engine::GamePlatform().RequestLandscape();
}

void MainMenu::RateBtnM() {
  // An open exit dialog has hidden the play object; its NoButton enables the button on closing.
  if (auto* dialog = ComponentOn<ExitPopUp>("ExitPopUp"); dialog && dialog->IsOpen()) return;
  engine::GameObject* play = FindActive("PlayBtn");
  if (!play) return;
  // The test keeps a repeated call from stacking a second effect on the button.
  if (!play->GetComponent<ArrowEffect2>()) play->AddComponent<ArrowEffect2>();
  if (auto* button = play->GetComponent<engine::Button>()) button->SetEnabled(true);
}

void MainMenu::Play() {
  PlaySound("ButtonClick");
  // Makes LoadingScreen show the plain caption and skip its interstitial; that screen clears the
  // flag once its bar is full.
  LoadingScreen::stop_ads_at_play = true;
  StartRoutine(LoadLevelSelection());
}

engine::Routine MainMenu::LoadLevelSelection() {
  co_await engine::WaitSeconds{0.5f};
  engine::Scenes().LoadScene(BuildIndex::kLoading);
  // Setting this after the load request is in time, because LoadingScreen reads the index only
  // when its bar reaches 1.
  LoadingScreen::loadlevelindex = BuildIndex::kLevelSelection;
}

void MainMenu::Rate() {
  PlaySound("ButtonClick");
}

void MainMenu::privacyBtn() {
  ShowPrivacyPanel(true);
}

void MainMenu::okBtn() {
  ShowPrivacyPanel(false);
}

// The back key must not open the exit dialog over the panel.
void MainMenu::ShowPrivacyPanel(bool shown) {
  if (privacypolicy) privacypolicy->SetActive(shown);
  if (privacyBtnCheck) privacyBtnCheck->interactable = !shown;
  if (exitdialog) exitdialog->SetEnabled(!shown);
  // No advertisement may sit on the panel.
  if (shown) {
    AskAdManager(&MobAdsNetwork::HideBanner);
    AskAdManager(&MobAdsNetwork::HideCustomBanner);
  } else {
    AskAdManager(&MobAdsNetwork::ShowBanner);
  }
}

void MainMenu::CallBannre_Custum() {
  Invoke("ShowBannerCustum", kBannerDelay);
}

void MainMenu::ShowBannerCustum() {
  AskAdManager(&MobAdsNetwork::ShowBanner);
}

// The strings "RateBtnM" in Start and "ShowBannerCustum" in CallBannre_Custum match entries here,
// so a rename has to change both places.
const engine::MethodTableBase* MainMenu::Methods() const {
  static const engine::MethodTable<MainMenu> methods{
      {"RateBtnM", &MainMenu::RateBtnM},
      {"Play", &MainMenu::Play},
      {"Rate", &MainMenu::Rate},
      {"privacyBtn", &MainMenu::privacyBtn},
      {"okBtn", &MainMenu::okBtn},
      {"CallBannre_Custum", &MainMenu::CallBannre_Custum},
      {"ShowBannerCustum", &MainMenu::ShowBannerCustum},
  };
  return &methods;
}

}  // namespace game
