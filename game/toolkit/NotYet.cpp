#include "game/toolkit/NotYet.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenEngine.h"
#include "game/toolkit/NamedObjects.h"

namespace game {

namespace {
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleTime = 0.5f;
}  // namespace

void NudgeNotYet(engine::GameObject& object) {
  SoundNotYet();
  // Tipped, then springing back upright: things that wobble rest upright.
  object.transform.localEulerAngles = {0, 0, kWobbleDegrees};
  engine::Tweens().Start(
      engine::TweenRequest::RotateTo(object, 0).Local().Time(kWobbleTime).Ease(engine::Ease::OutElastic));
}

void SoundNotYet() {
  PlaySoundOf("NotYet", true);
}

}  // namespace game
