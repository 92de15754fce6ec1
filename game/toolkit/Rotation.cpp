/*
 * Tips the object once in Start and leaves the long turn to SpinWorldZ, with no work per frame
 * here.
 */
#include "game/toolkit/Rotation.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/Spin.h"

namespace game {

void Rotation::Start() {
  gameObject().transform.localEulerAngles.z += 5;
  SpinWorldZ(gameObject(), -15000, 20, engine::LoopType::None);
}

}  // namespace game
