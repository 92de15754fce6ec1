#include "game/shell/BtnsLevel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/Progress.h"
#include "game/toolkit/ArrowBob.h"
#include "game/toolkit/NotYet.h"
#include "game/toolkit/ScaleBtnEffect.h"

namespace game {

namespace {
// Where the arrow stands and how it is turned, so that it lies over a locked level, never over the
// number it points at: from the right beside the next level, from below at the end of a row. Its
// tip rests a bob's length beyond the button's edge, so it comes no nearer than the edge itself.
struct ArrowPlace {
  engine::Vec3 tipFromCentre;
  float turn;  // degrees; 0 points down
};
constexpr float kHalfButton = 55;
constexpr float kArrowBob = 24;  // how far the grid's arrow bobs towards what it points at
constexpr float kTipAway = kHalfButton + 3 + kArrowBob;
constexpr ArrowPlace kFromTheRight{{kTipAway, 0, 0}, -90};
constexpr ArrowPlace kFromBelow{{0, -kTipAway, 0}, 180};
constexpr int32_t kLastLevel = 50;

// A head shake: three swings each way, dying away, small enough to keep out of the neighbours.
constexpr float kShakeTime = 0.5f;
constexpr float kShakeSwings = 3;
constexpr float kShakeReach = 10;  // reference pixels, the gap between two buttons
constexpr float kLockHintStay = 0.7f;
}  // namespace

void BtnsLevel::Start() {
  auto* image = gameObject().GetComponent<engine::Image>();
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!image || !button) {
    engine::Log::Error("BtnsLevel: \"" + gameObject().name + "\" needs an Image and a Button");
    return;
  }
  image->sprite = engine::TryLoadSprite("LevelSelection/Locked");
  rest_ = gameObject().transform.localPosition;
  if (!IsLevelUnlocked(unlockMeAt)) {
    button->AddRefusedListener([this] { RefusePress(); });
    return;
  }
  if (unlockMeAt == kLastLevel)
    PulseInsteadOfTheArrow();
  else if (!IsLevelUnlocked(unlockMeAt + 1))
    PointGuideArrowHere();
  image->sprite = engine::TryLoadSprite("LevelSelection/Level" + std::to_string(unlockMeAt));
  button->SetEnabled(true);
  button->interactable = true;
  button->AddPressCall(gameObject(), "Gos");
}

// The grid's "Arrow" moves onto the board after every button, so nothing is drawn over it.
void BtnsLevel::PointGuideArrowHere() {
  engine::GameObject* arrow = gameObject().GetScene()->Find("Arrow");
  engine::GameObject* board = gameObject().Parent();
  if (!arrow || !board) return;
  const engine::GameObject* next = gameObject().GetScene()->Find("Level" + std::to_string(unlockMeAt + 1));
  const engine::Vec3 here = gameObject().transform.localPosition;
  const ArrowPlace& place = next && next->transform.localPosition.y == here.y ? kFromTheRight : kFromBelow;
  arrow->SetParent(board);
  arrow->transform.localPosition = here + place.tipFromCentre;
  arrow->transform.localEulerAngles = {0, 0, place.turn};
  if (!arrow->GetComponent<CanvasArrowEffect>()) arrow->AddComponent<CanvasArrowEffect>();
}

// The last level has no locked neighbour for the arrow to lie over, and an arrow from anywhere else
// would cover an open level's number: the button itself pulses.
void BtnsLevel::PulseInsteadOfTheArrow() {
  if (engine::GameObject* arrow = gameObject().GetScene()->Find("Arrow")) arrow->SetActive(false);
  if (!gameObject().GetComponent<ScaleBtnEffect>()) gameObject().AddComponent<ScaleBtnEffect>();
}

void BtnsLevel::RefusePress() {
  SoundNotYet();
  PopLockHint();
  const bool shaking = shakeLeft_ > 0;
  shakeLeft_ = kShakeTime;
  if (!shaking) StartRoutine(Shake());
}

engine::Routine BtnsLevel::Shake() {
  while (shakeLeft_ > 0) {
    co_await engine::NextFrame{};
    shakeLeft_ = std::max(0.0f, shakeLeft_ - engine::GameClock().DeltaTime());
    const float left = shakeLeft_ / kShakeTime;
    const float swing = std::sin(2 * std::numbers::pi_v<float> * kShakeSwings * (1 - left));
    gameObject().transform.localPosition = rest_ + engine::Vec3{kShakeReach * left * swing, 0, 0};
  }
  gameObject().transform.localPosition = rest_;
}

// One padlock for the whole grid: it jumps to the button pressed last, springs up and shrinks away.
void BtnsLevel::PopLockHint() {
  engine::GameObject* hint = gameObject().GetScene()->Find("LockHint");
  if (!hint) return;
  engine::Tweens().StopAll(*hint);
  hint->transform.localPosition = rest_;
  hint->transform.localScale = {0.3f, 0.3f, 1};
  engine::Tweens().Start(engine::TweenRequest::ScaleTo(*hint, {1, 1}).Local().Time(0.25f).Ease(engine::Ease::OutBack));
  engine::Tweens().Start(
      engine::TweenRequest::ScaleTo(*hint, {0, 0}).Local().Time(0.2f).Delay(kLockHintStay).Ease(engine::Ease::InBack));
}

void BtnsLevel::Gos() {
  NumbersOfCustomers = Customer;
  NumbersOfCoins = Total_Coins;
}

const engine::MethodTableBase* BtnsLevel::Methods() const {
  static const engine::MethodTable<BtnsLevel> methods{{"Gos", &BtnsLevel::Gos}};
  return &methods;
}

}  // namespace game
