/*
 * Starts an endless spin; 1080 degrees is three whole turns, so restarts are seamless.
 */
#include "game/toolkit/LoopRotate.h"

#include "game/toolkit/Spin.h"

namespace game {

void LoopRotate::Start() {
  SpinWorldZ(gameObject(), -1080, 45, engine::LoopType::Loop);
}

}  // namespace game
