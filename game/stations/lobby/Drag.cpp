#include "game/stations/lobby/Drag.h"

#include "engine/core/GameObject.h"
#include "game/stations/lobby/HighSchool.h"
#include "game/toolkit/guidance/GuideArrow.h"

namespace game {

namespace {
constexpr int kCarriedSortingOrder = 50;
}  // namespace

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
    HighSchool::PointAtSlip();
    ReturnToRest();
  }
  Notify(ActionUpEvent);
}

bool Drag::IsTokenSlip() const {
  return gameObject().name == "Token Slip";
}

}  // namespace game
