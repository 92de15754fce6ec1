#include "game/toolkit/DragRotation.h"

#include "engine/input/HitArea.h"
#include "game/toolkit/PointerTurn.h"

namespace game {

namespace {
void Notify(const DragRotation::Listeners& listeners) {
  for (const auto& listener : listeners) listener();
}
}  // namespace

void DragRotation::Awake() {
  engine::EnsureHitArea(gameObject());
}

void DragRotation::OnPointerDown(const engine::PointerEvent& event) {
  baseAngle = GripAngle(gameObject(), event.world);
  Notify(ActionDownEvent);
}

void DragRotation::OnPointerDrag(const engine::PointerEvent& event) {
  TurnWithPointer(gameObject(), event.world, baseAngle);
  Notify(ActionMoveEvent);
}

// The game never hides the pointer, so the release has no cursor to bring back.
void DragRotation::OnPointerUp(const engine::PointerEvent&) {
  Notify(ActionUpEvent);
}

}  // namespace game
