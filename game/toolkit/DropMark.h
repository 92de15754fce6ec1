#pragma once
#include "engine/core/Vec2.h"

namespace game {

// Where a dragged thing goes glows from the moment it can be dragged until it is dropped there:
// the scene's "DropMark" (found even while it is off) moves to the world point and lights up.
void LightDropMark(engine::Vec2 at);
void PutOutDropMark();

}  // namespace game
