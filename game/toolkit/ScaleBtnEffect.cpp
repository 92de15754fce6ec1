/*
 * Hands the tween engine one looping scale tween in Start, so the pulse needs no Update and no
 * state of its own.
 */
#include "game/toolkit/ScaleBtnEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenEngine.h"

namespace game {

void ScaleBtnEffect::Start() {
  engine::Tweens().Start(engine::TweenRequest::ScaleTo(gameObject(), {1.1f, 1.1f})
                             .Time(0.5f)
                             .Ease(engine::Ease::OutElastic)
                             .Loop(engine::LoopType::PingPong));
}

}  // namespace game
