/*
 * Remembers where a dragged object rested and how it was sorted, and puts it back on request.
 * Awake takes both values once, so ReturnToRest goes to that first place however often the object
 * is moved.
 */
#include "game/toolkit/RestingDrag.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/NamedObjects.h"

namespace game {

void RestingDrag::Awake() {
  DragBehaviour::Awake();
  const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  Sort = sprite ? sprite->sortingOrder : 0;
  Pos = gameObject().transform.localPosition;
}

void RestingDrag::SetSortingOrders(int order) const {
  SetSortingOrderOf(&gameObject(), order);
  // The child's order is always derived from the parent's: at 5 the child gets 6, whatever it had
  // before.
  SetSortingOrderOf(gameObject().Child(0), order + 1);
}

void RestingDrag::ReturnToRest() const {
  SetSortingOrders(Sort);
  gameObject().transform.localPosition = Pos;
}

void RestingDrag::Notify(const Listeners& listeners) {
  // Walks the caller's list itself, so a listener must not add to or remove from that list while
  // it runs.
  for (const auto& listener : listeners) listener();
}

}  // namespace game
