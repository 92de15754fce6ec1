#include "game/toolkit/outcome/LevelOutcome.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/DragBehaviour.h"
#include "engine/input/HitArea.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/tween/Ease.h"
#include "game/shell/AskAdManager.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/Progress.h"
#include "game/shell/SelectionS.h"
#include "game/shell/SettingKeys.h"
#include "game/toolkit/GuideArrow.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/ScaleBtnEffect.h"
#include "game/toolkit/TaskCheer.h"
#include "game/toolkit/outcome/CoinsWon.h"
#include "game/toolkit/outcome/RateUs.h"
#include "sdk/rating/RatePromptPackage.h"

namespace game {

namespace {
constexpr int kEaseOutElastic = static_cast<int>(engine::Ease::OutElastic);
constexpr float kSceneChangePause = 0.5f;
// The popup's cheer bursts from the board, over it and under its title and buttons.
constexpr engine::Vec2 kPopupCheer{0.12f, 0.4f};
constexpr int kBehindTheTitle = 101;

// "{0:00}:{1:00}": each part with at least two digits.
std::string TwoDigits(int value) {
  std::string digits = std::to_string(value);
  return digits.size() < 2 ? "0" + digits : digits;
}

void SetTitle(bool complete) {
  engine::GameObject* title = FindNamed("Level Complete");
  auto* sprite = title ? title->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (sprite)
    sprite->sprite = engine::TryLoadSprite(complete ? "FinalPopups/Level Complete" : "FinalPopups/Level Failed");
}

void SetShown(engine::GameObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void AskRatePrompt(void (sdk::RatePrompt::*operation)()) {
  if (sdk::RatePrompt* prompt = sdk::CurrentRatePrompt()) (prompt->*operation)();
}
}  // namespace

const engine::MethodTableBase* LevelOutcome::Methods() const {
  static const engine::MethodTable<LevelOutcome> methods{
      {"Targt", &LevelOutcome::Targt},
      {"BoxSound", &LevelOutcome::BoxSound},
      {"FinalPopup", &LevelOutcome::FinalPopup},
      {"FinalPopShow", &LevelOutcome::FinalPopShow},
      {"BtnsM", &LevelOutcome::BtnsM},
      {"FianlBtnsAL", &LevelOutcome::FianlBtnsAL},
      {"NextScene", &LevelOutcome::NextScene},
      {"TryScene", &LevelOutcome::TryScene},
      {"ReplayScene", &LevelOutcome::ReplayScene},
      {"RateScene", &LevelOutcome::RateScene},
      {"showRateUs", &LevelOutcome::showRateUs},
      {"ShowAdOnComplete", &LevelOutcome::ShowAdOnComplete},
      {"CoinsLanded", &LevelOutcome::CoinsLanded},
  };
  return &methods;
}

bool LevelOutcome::TakesNamedCall(std::string_view name) const {
  return !closed_ || LevelOutcome::Methods()->Has(name);
}

void LevelOutcome::BeginOutcome() {
  const StationOutcome& station = Outcome();
  if (station.ratePromptEvents) AskRatePrompt(&sdk::RatePrompt::ShowIfDue);
  Final = false;
  TaskComplete = false;
  verdict_ = Verdict::Open;
  closed_ = false;
  StoreCoins = LoadCoinBalance();
  SetTextOf("LevelCoins", std::to_string(StoreCoins));
  if (station.hidesPanelsAtStart) {
    SetShown(TargetShow, false);
    SetShown(FinalBoxShow, false);
  }
  if (station.targetCard) Targt();
}

void LevelOutcome::RunClock() {
  switch (Outcome().timeLimit) {
    case TimeLimit::Countdown:
      CountDown();
      break;
    case TimeLimit::PatienceBar:
      if (PatienceBarEmpty() && TimerS) TimeOut();
      break;
    case TimeLimit::None:
      break;
  }
}

// The clock is fair: it holds while the child can only wait for the station, as it holds for the
// pause panel and an advertisement.
void LevelOutcome::CountDown() {
  if (!timerS || IsChildWaiting()) return;
  num -= engine::GameClock().DeltaTime();
  int minutes = static_cast<int>(std::floor(num / 60.0f));
  int seconds = static_cast<int>(std::floor(std::fmod(num, 60.0f)));
  SetTextOf("Timer", TwoDigits(minutes) + ":" + TwoDigits(seconds));
  if (num < 1 && timerS) TimeOut();
}

bool LevelOutcome::PatienceBarEmpty() const {
  engine::GameObject* bar = FindNamed("Bar");
  auto* sprite = bar ? bar->GetComponent<engine::SpriteRenderer>() : nullptr;
  return sprite && sprite->DrawnSize().y <= 0;
}

void LevelOutcome::TimeOut() {
  if (verdict_ != Verdict::Open) return;
  verdict_ = Verdict::Failed;
  // The station puts away what it shows first (a dish carried goes back to its place).
  BeforeFailedPopup();
  CloseStation();
  if (Outcome().completePopup == CompletePopup::FadeIn) {
    FinalPopShow();
    TimerS = false;
    return;
  }
  BoxSound();
  ShowPopup(false);
  timerS = false;
}

void LevelOutcome::CompleteLevel() {
  if (verdict_ != Verdict::Open) return;
  verdict_ = Verdict::Complete;
  timerS = false;
  TimerS = false;
  TaskComplete = true;
  PayLevelCoins();
  switch (Outcome().completePopup) {
    case CompletePopup::AfterOneSecond:
      BoxSound();
      FinalPopup();
      break;
    case CompletePopup::AtOnce:
      BoxSound();
      ShowPopup(true);
      Final = true;
      break;
    case CompletePopup::FadeIn:
    case CompletePopup::None:
      break;
  }
}

void LevelOutcome::PayLevelCoins() {
  StoreCoins += BtnsLevel::NumbersOfCoins;
  SaveCoinBalance(StoreCoins);
  // Where the popup pays them in, the counter counts up as the coin lands.
  if (!HasCoinsWonBadge()) SetTextOf("LevelCoins", std::to_string(StoreCoins));
}

// From here the popup is all there is. What would carry the station's play on behind it stops in
// this one place: its routines and delayed calls, the named calls of its tweens and buttons
// (TakesNamedCall), its drags, and its presses on the world (TakeWorldPress).
void LevelOutcome::CloseStation() {
  if (closed_) return;
  closed_ = true;
  StopAllRoutines();
  CancelInvoke();
  std::vector<engine::DragBehaviour*> drags;
  gameObject().GetScene()->Walk([&drags](engine::GameObject& o) {
    for (engine::Behaviour* b : o.Behaviours())
      if (auto* drag = dynamic_cast<engine::DragBehaviour*>(b); drag && !drag->IsDestroyed()) drags.push_back(drag);
    return true;
  });
  for (engine::DragBehaviour* drag : drags) engine::RemoveWithHitArea(*drag);
}

void LevelOutcome::ShowPopup(bool complete) {
  CloseStation();
  SetShown(FinalBoxShow, true);
  SetTitle(complete);
  MoveButtonsIn(complete);
}

void LevelOutcome::MoveButtonsIn(bool complete) {
  const StationOutcome& station = Outcome();
  liveButtons_.clear();
  auto move = [this](const std::string& name, const ButtonMove& m, bool rightHand) {
    if (!m.moved) return;
    liveButtons_.push_back(name);
    motionKit.Moves(name, m.target.x, m.target.y, 1, m.delay, kEaseOutElastic, rightHand ? "FianlBtnsAL" : "",
                    &gameObject());
  };
  if (complete) {
    move("RateUsBtn", station.rateUs, false);
    move("ReplayBtn", station.replay, false);
  } else {
    // A friendly face instead of a cheer: the clock ran out, the child is welcome to try again.
    motionKit.FadeSlow("TryAgainPicture", 1, 0.5f, 0.3f, static_cast<int>(engine::Ease::OutSine));
  }
  forwardButton_ = complete ? "NextBtn" : "TryBtn";
  move(forwardButton_, complete ? station.next : station.tryAgain, true);
}

void LevelOutcome::TakeWorldPress() {
  const engine::Input& input = engine::GameInput();
  if (!input.PointerPressedOnWorld()) return;
  if (closed_)
    PressFinalButtons(input.PointerWorld());
  else
    PressPlayAt(input.PointerWorld());
}

// One press, one button: the last one brought in is the one on top.
void LevelOutcome::PressFinalButtons(engine::Vec2 world) {
  if (!Final) return;
  const StationOutcome& station = Outcome();
  auto pressed = std::find_if(liveButtons_.rbegin(), liveButtons_.rend(),
                              [world](const std::string& name) { return SpriteContains(name, world); });
  if (pressed == liveButtons_.rend()) return;
  const std::string& name = *pressed;
  if (name == "RateUsBtn" && !station.rateUsPressable) return;
  Click();
  if (name == "RateUsBtn") return RateScene();
  Final = false;
  if (name != "NextBtn") return TryScene();
  if (station.unlocksOnNext) UnlockAfterFinishing(SelectionS::MyBtnNumber);
  NextScene();
  if (station.ratePromptEvents) AskRatePrompt(&sdk::RatePrompt::AddCustomEvent);
}

void LevelOutcome::Click() {
  PlaySoundOf("ButtonClick");
}

void LevelOutcome::Targt() {
  StartRoutine(TargtRoutine());
}

engine::Routine LevelOutcome::TargtRoutine() {
  co_await engine::WaitSeconds{0.5f};
  SetShown(TargetShow, true);
  SetTextOf("GetCustomer", std::to_string(BtnsLevel::NumbersOfCustomers));
  SetTextOf("GetCoins", std::to_string(BtnsLevel::NumbersOfCoins));
  co_await engine::WaitSeconds{2};
  SetShown(TargetShow, false);
  AfterTargetCard();
}

void LevelOutcome::BoxSound() {
  StartRoutine(BoxSoundRoutine());
}

engine::Routine LevelOutcome::BoxSoundRoutine() {
  co_await engine::WaitSeconds{0.5f};
  PlaySoundOf(Won() ? "PopupSound" : "TryAgainSound");
}

void LevelOutcome::FinalPopup() {
  StartRoutine(FinalPopupRoutine());
}

engine::Routine LevelOutcome::FinalPopupRoutine() {
  co_await engine::WaitSeconds{1};
  ShowPopup(true);
}

void LevelOutcome::FinalPopShow() {
  CloseStation();
  SetTitle(Won());
  motionKit.FadeSlow("FinalDailougeBox", 1, 1, 0.5f, kEaseOutElastic);
  motionKit.FadeSlow("Level Complete", 1, 1, 0.6f, kEaseOutElastic, "BtnsM", &gameObject());
  BoxSound();
}

void LevelOutcome::BtnsM() {
  MoveButtonsIn(Won());
}

// The popup's buttons have landed. A completed level cheers behind the title and pays its coins
// into the counter.
void LevelOutcome::FianlBtnsAL() {
  Final = true;
  PulseForwardButton();
  if (!Won()) return;
  PlayTaskCheerBehind(kPopupCheer.x, kPopupCheer.y, kBehindTheTitle);
  if (!ShowCoinsWon(BtnsLevel::NumbersOfCoins, gameObject())) CoinsLanded();
}

void LevelOutcome::CoinsLanded() {
  SetShown(FindNamed("FlyingCoin"), false);
  SetTextOf("LevelCoins", std::to_string(StoreCoins));
  PlaySoundOf("CoinSound");
}

// The guide arrow would stand behind the popup, so the button to press next swells instead.
void LevelOutcome::PulseForwardButton() {
  engine::GameObject* button = FindNamed(forwardButton_);
  if (button && !button->GetComponent<ScaleBtnEffect>()) button->AddComponent<ScaleBtnEffect>();
}

void LevelOutcome::NextScene() {
  const StationOutcome& station = Outcome();
  StartRoutine(LoadAfterPause(station.nextScene, station.loadingTarget));
}

// "TryBtn" and "ReplayBtn" both play the station again.
void LevelOutcome::TryScene() {
  StartRoutine(LoadAfterPause(Outcome().replayScene, -1));
}

void LevelOutcome::ReplayScene() {
  TryScene();
}

engine::Routine LevelOutcome::LoadAfterPause(int32_t buildIndex, int32_t loadingTarget) {
  co_await engine::WaitSeconds{kSceneChangePause};
  if (loadingTarget >= 0) LoadingScreen::loadlevelindex = loadingTarget;
  engine::Scenes().LoadScene(buildIndex);
}

// The rate button only gives the click: the rating itself is the counter's rate box.
void LevelOutcome::RateScene() {
  StartRoutine(PauseRoutine());
}

engine::Routine LevelOutcome::PauseRoutine() {
  co_await engine::WaitSeconds{kSceneChangePause};
}

void LevelOutcome::showRateUs() {
  int32_t count = ++GameManager::Instance().currentaddnumber;
  WriteSetting(keys::kRateUsCheck, count);
  if (!engine::GamePlatform().IsNetworkReachable()) {
    engine::Log::Info("Error. Check internet connection!");
    ShowRateBox(false, rateUsBox, nextButton, replayBtn);
    return;
  }
  int32_t check = ReadSetting(keys::kRateUsCheck);
  if (check % 2 != 0) engine::Log::Info(std::to_string(check));
  ShowRateBox(check % 2 != 0, rateUsBox, nextButton, replayBtn);
  engine::Log::Info("Network is ok!");
}

void LevelOutcome::ShowAdOnComplete() {
  StartRoutine(AdRoutine());
}

engine::Routine LevelOutcome::AdRoutine() {
  co_await engine::WaitRealtime{0.5f};
  AskAdManager(&MobAdsNetwork::ShowInterstitial);
}

}  // namespace game
