#include "game/shell/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Slider.h"
#include "game/shell/AskAdManager.h"

namespace game {

namespace {
// Per frame, not per second: the pass lasts about 300 frames whatever the loading costs.
constexpr float kFillPerFrame = 0.0033f;
constexpr float kInterstitialValue = 0.99f;
}  // namespace

void LoadingScreen::Start() {
  if (!bar || !loadingtext || !adsloadingtext) {
    engine::Log::Error("LoadingScreen: the scene sets no bar, loadingtext or adsloadingtext");
    SetEnabled(false);
    return;
  }
  check_which_is_loading = engine::GamePlatform().IsNetworkReachable();
  AdShown = false;
  bar->SetValue(0);
  bool plainCaption = stop_ads_at_play || !check_which_is_loading;
  loadingtext->SetActive(plainCaption);
  adsloadingtext->SetActive(!plainCaption);
  AskAdManager(&MobAdsNetwork::HideBanner);
  AskAdManager(&MobAdsNetwork::ShowCustomBanner);
}

void LoadingScreen::Update() {
  if (bar->Value() < 1) bar->SetValue(bar->Value() + kFillPerFrame);
  if (bar->Value() >= kInterstitialValue && !AdShown && !stop_ads_at_play) {
    AdShown = true;
    AskAdManager(&MobAdsNetwork::ShowInterstitial);
  }
  if (bar->Value() == 1) {
    stop_ads_at_play = false;
    engine::GameClock().SetTimeScale(1);
    engine::Scenes().LoadScene(loadlevelindex);
    AskAdManager(&MobAdsNetwork::HideCustomBanner);
    AskAdManager(&MobAdsNetwork::ShowBanner);
    // The pass is over: a scene that cannot be loaded leaves one error line, not one a frame.
    SetEnabled(false);
  }
}

}  // namespace game
