#pragma once
#include "engine/core/GameObject.h"

namespace engine {

// Copies an object with its children and components into the running scene, under `parent` (or as
// a root). References inside the copied tree point at the copies; others stay as they were.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
