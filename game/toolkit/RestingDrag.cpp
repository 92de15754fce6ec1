#include "game/toolkit/RestingDrag.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
void SetSortingOrder(engine::GameObject* object, int order) {
  if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->sortingOrder = order;
}
}  // namespace

void RestingDrag::Awake() {
  DragBehaviour::Awake();
  const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  Sort = sprite ? sprite->sortingOrder : 0;
  Pos = gameObject().transform.localPosition;
}

void RestingDrag::SetSortingOrders(int order) const {
  SetSortingOrder(&gameObject(), order);
  SetSortingOrder(gameObject().Child(0), order + 1);
}

void RestingDrag::ReturnToRest() const {
  SetSortingOrders(Sort);
  gameObject().transform.localPosition = Pos;
}

void RestingDrag::Notify(const Listeners& listeners) {
  for (const auto& listener : listeners) listener();
}

}  // namespace game
