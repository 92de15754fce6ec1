#pragma once
#include "engine/tween/LoopType.h"

namespace engine {
class GameObject;
}

namespace game {

// A steady, linear turn of the object's world angle about z to `degrees` at `degreesPerSecond`.
// Large targets are run straight, so -1080 from 0 is three whole turns.
void SpinWorldZ(engine::GameObject& object, float degrees, float degreesPerSecond, engine::LoopType loop);

}  // namespace game
