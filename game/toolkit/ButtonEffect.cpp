/*
 * Tips the button by 5 degrees, then swings it from there without end.
 */
#include "game/toolkit/ButtonEffect.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/Spin.h"

namespace game {

void ButtonEffect::Start() {
  gameObject().transform.localEulerAngles.z += 5;
  SpinWorldZ(gameObject(), -5, 45, engine::LoopType::PingPong);
}

}  // namespace game
