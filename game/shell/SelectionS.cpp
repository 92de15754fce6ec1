/*
 * Drives the level grid in two phases told apart by isOk. Levels stores the chosen number, moves
 * the camera and swaps the grid for the bar; from then on Update widens the bar each frame until
 * GrowBar loads the level's station. The interstitial is requested shortly before that, once per
 * visit. The back key is polled in both phases and leads to the menu.
 */
#include "game/shell/SelectionS.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/shell/AskAdManager.h"
#include "game/shell/SceneRouting.h"

namespace game {

namespace {
constexpr engine::Vec3 kPanelCameraPosition{11.08f, 0, -10};
constexpr float kBarFullWidth = 3.768829f;
constexpr float kBarHeight = 0.2562163f;
// About 0.05 s of growth before the station is requested.
constexpr float kInterstitialWidth = 3.72f;
}  // namespace

void SelectionS::Start() {
  if (engine::Camera* camera = engine::Camera::Main()) camera->aspect = 1.5f;
  if (Fill) Fill->SetActive(false);
  isOk = false;
  ad = false;
  AskAdManager(&MobAdsNetwork::ShowBanner);
}

void SelectionS::Update() {
  engine::GamePlatform().RequestLandscape();
  // The bar is looked up by name each frame; if it is missing, nothing grows and no station is
  // loaded.
  if (isOk)
    if (engine::GameObject* bar = gameObject().GetScene()->Find("Bar"))
      if (auto* sprite = bar->GetComponent<engine::SpriteRenderer>()) GrowBar(*sprite);
  if (engine::GameInput().KeyHeld(engine::Key::Back)) BackToMenu();
}

void SelectionS::GrowBar(engine::SpriteRenderer& bar) {
  float width = bar.DrawnSize().x;
  if (width <= kBarFullWidth) {
    // Adding the frame time makes the width grow by one unit per second whatever the frame rate.
    bar.SetSize({width + engine::GameClock().DeltaTime(), kBarHeight});
  } else {
    engine::Scenes().LoadScene(StationOfLevel(MyBtnNumber));
    // Stops Update from calling GrowBar again, so the station is requested once.
    isOk = false;
    AskAdManager(&MobAdsNetwork::ShowBanner);
    AskAdManager(&MobAdsNetwork::HideCustomBanner);
  }
  // Reads the width again after the growth step, so a long frame cannot skip the ad: a step from
  // 3.70 to 3.90 asks for it now, and the station loads on the next call.
  if (bar.DrawnSize().x >= kInterstitialWidth && !ad) {
    ad = true;
    AskAdManager(&MobAdsNetwork::ShowInterstitial);
  }
}

void SelectionS::Levels(int levelNumber) {
  // Static, so the number outlives this scene; StationOfLevel and the globals report use it.
  MyBtnNumber = levelNumber;
  if (engine::GameObject* camera = gameObject().GetScene()->Find("Main Camera"))
    camera->transform.SetPosition(kPanelCameraPosition);
  isOk = true;
  if (Fill) Fill->SetActive(true);
  if (Grid) Grid->SetActive(false);
  // The two banners trade places while the bar fills; GrowBar swaps them back when it loads the
  // station.
  AskAdManager(&MobAdsNetwork::HideBanner);
  AskAdManager(&MobAdsNetwork::ShowCustomBanner);
}

// The bar's medium rectangle must not follow the player to the menu.
void SelectionS::BackToMenu() {
  AskAdManager(&MobAdsNetwork::HideCustomBanner);
  engine::Scenes().LoadScene(BuildIndex::kMainMenu);
}

const engine::MethodTableBase* SelectionS::Methods() const {
  static const engine::MethodTable<SelectionS> methods{{"Levels", &SelectionS::Levels},
                                                       {"BackToMenu", &SelectionS::BackToMenu}};
  return &methods;
}

}  // namespace game
