#pragma once

namespace engine {

class Behaviour;
class GameObject;

// Gives an object a box hit area the size of its sprite, unless it has one (drag behaviours call
// this when they are added, so that presses can reach them).
void EnsureHitArea(GameObject& object);
// Removes a drag behaviour and the hit area that came with it, in one call.
void RemoveWithHitArea(Behaviour& behaviour);

}  // namespace engine
