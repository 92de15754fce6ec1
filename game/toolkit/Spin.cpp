/*
 * Starts one tween for the whole turn. Since the request carries a speed, the duration follows
 * from the angle: 1080 degrees at 360 per second take 3 s.
 */
#include "game/toolkit/Spin.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenEngine.h"

namespace game {

void SpinWorldZ(engine::GameObject& object, float degrees, float degreesPerSecond, engine::LoopType loop) {
  engine::Tweens().Start(engine::TweenRequest::RotateTo(object, degrees)
                             .World()
                             .Speed(degreesPerSecond)
                             .Ease(engine::Ease::Linear)
                             .Loop(loop));
}

}  // namespace game
