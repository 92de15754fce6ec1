/*
 * Computes the pointer's angle round an object's position and uses it to turn that object, with
 * the grip as the only value carried from press to drag.
 */
#include "game/toolkit/PointerTurn.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;

float PointerAngle(const engine::GameObject& object, engine::Vec2 pointerWorld) {
  const engine::Vec2 d = pointerWorld - object.transform.Position().xy();
  return std::atan2(d.y, d.x) * kDegreesPerRadian;
}
}  // namespace

float GripAngle(const engine::GameObject& object, engine::Vec2 pointerWorld) {
  return PointerAngle(object, pointerWorld) - object.transform.EulerAngles().z;
}

// With the object at 30 degrees and the pointer at 50 the grip is 20; a pointer moved to 80 sets
// the object to 60. Any tilt about x or y is set to 0.
void TurnWithPointer(engine::GameObject& object, engine::Vec2 pointerWorld, float gripAngle) {
  object.transform.SetEulerAngles({0, 0, PointerAngle(object, pointerWorld) - gripAngle});
}

}  // namespace game
