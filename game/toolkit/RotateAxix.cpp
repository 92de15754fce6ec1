/*
 * Passes pointer events to the PointerTurn functions. The press stores the grip in baseAngle and
 * the drags that follow read it, so a press has to come first.
 */
#include "game/toolkit/RotateAxix.h"

#include "engine/input/HitArea.h"
#include "engine/platform/Log.h"
#include "game/toolkit/PointerTurn.h"

namespace game {

void RotateAxix::Awake() {
  engine::EnsureHitArea(gameObject());
}

void RotateAxix::OnPointerDown(const engine::PointerEvent& event) {
  engine::Log::Info("123");
  baseAngle = GripAngle(gameObject(), event.world);
}

void RotateAxix::OnPointerDrag(const engine::PointerEvent& event) {
  TurnWithPointer(gameObject(), event.world, baseAngle);
}

}  // namespace game
