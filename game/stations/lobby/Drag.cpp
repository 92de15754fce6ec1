#include "game/stations/lobby/Drag.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/GuideArrow.h"

namespace game {

namespace {
constexpr int kCarriedSortingOrder = 50;

void Notify(const Drag::Listeners& listeners) {
  for (const auto& listener : listeners) listener();
}

void SetSortingOrder(engine::GameObject* object, int order) {
  if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->sortingOrder = order;
}
}  // namespace

void Drag::Awake() {
  DragBehaviour::Awake();
  const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  Sort = sprite ? sprite->sortingOrder : 0;
  Pos = gameObject().transform.localPosition;
}

void Drag::OnDragBegin() {
  if (IsTokenSlip()) {
    PlaceGuideArrow(9.26f, 1.09f);
    SetSortingOrders(kCarriedSortingOrder);
  }
  Notify(ActionDownEvent);
}

void Drag::OnDragMove() {
  Notify(ActionMoveEvent);
}

// The game never hides the pointer, so the release has no cursor to bring back.
void Drag::OnDragEnd() {
  if (IsTokenSlip()) {
    PlaceGuideArrow(6.03f, -1.05f);
    SetSortingOrders(Sort);
    gameObject().transform.localPosition = Pos;
  }
  Notify(ActionUpEvent);
}

bool Drag::IsTokenSlip() const {
  return gameObject().name == "Token Slip";
}

// The printed number rides one order above its slip.
void Drag::SetSortingOrders(int slip) const {
  SetSortingOrder(&gameObject(), slip);
  SetSortingOrder(gameObject().Child(0), slip + 1);
}

}  // namespace game
