#include "game/toolkit/ArrowEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenEngine.h"

namespace game {

namespace {
void BreatheWidth(engine::GameObject& object, float xScale) {
  // The engine's scale request carries y too: asking for the current y keeps it still.
  const float y = object.transform.localScale.y;
  engine::Tweens().Start(engine::TweenRequest::ScaleTo(object, {xScale, y})
                             .Speed(0.1f)
                             .Ease(engine::Ease::Linear)
                             .Loop(engine::LoopType::PingPong));
}
}  // namespace

void ArrowEffect::Start() {
  BreatheWidth(gameObject(), 0.98f);
}

void ArrowEffect2::Start() {
  BreatheWidth(gameObject(), 0.8f);
}

}  // namespace game
