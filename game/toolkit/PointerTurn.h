#pragma once
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}

namespace game {

// Turning an object with the finger around its own centre. At the press the grip is the pointer's
// angle less the object's angle; while dragged the object's angle is the pointer's angle less the
// grip, so nothing jumps and the object turns exactly as far as the finger goes round it.
// Angles are taken in world units of the main camera, which map onto the screen uniformly and
// with y up: the angle the player sees.

// The grip (the behaviours' `baseAngle`), in degrees.
float GripAngle(const engine::GameObject& object, engine::Vec2 pointerWorld);
// Sets the object's rotation to a turn about z by the pointer's angle less the grip.
void TurnWithPointer(engine::GameObject& object, engine::Vec2 pointerWorld, float gripAngle);

}  // namespace game
