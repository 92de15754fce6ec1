/*
 * Turns pointer events into a drag: the press records the start and the grip, moves apply the grip
 * in world space, and the release ends it.
 */
#include "engine/input/DragBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/input/HitArea.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void DragBehaviour::Awake() {
  EnsureHitArea(gameObject());
}

void DragBehaviour::OnPointerDown(const PointerEvent& event) {
  Transform& t = gameObject().transform;
  startLocalPosition = t.localPosition;
  const SpriteRenderer* sprite = gameObject().GetComponent<SpriteRenderer>();
  startSortingOrder = sprite ? sprite->sortingOrder : 0;
  // Pressed at x 2.5, an object at x 2 gets a grip of -0.5; with the pointer at 4 it stands at
  // 3.5.
  grip_ = t.Position().xy() - event.world;
  dragging_ = true;
  OnDragBegin();
}

void DragBehaviour::OnPointerDrag(const PointerEvent& event) {
  if (!dragging_) return;
  Transform& t = gameObject().transform;
  Vec2 p = event.world + grip_;
  t.SetPosition({p.x, p.y, t.Position().z});
  OnDragMove();
}

void DragBehaviour::OnPointerUp(const PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  OnDragEnd();
}

}  // namespace engine
