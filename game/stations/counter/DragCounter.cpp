/*
 * Tells the stamp from the slip by the object's name and runs the matching drag. Awake lights the
 * mark at the drop zone, beginning a drag points the guide arrow there, and each move tests the
 * object's position against the zone. A hit ends in DropStamp or HandBackSlip, which clear the
 * guidance, remove this drag and pass control to the KeyBoard; a release before that sends the
 * object back to its rest.
 */
#include "game/stations/counter/DragCounter.h"

#include "engine/core/GameObject.h"
#include "engine/input/HitArea.h"
#include "game/stations/counter/KeyBoard.h"
#include "game/toolkit/DropMark.h"
#include "game/toolkit/guidance/GuideArrow.h"
#include "game/toolkit/NamedObjects.h"

namespace game {

namespace {
constexpr int kCarriedSortingOrder = 50;

// Where a drop is taken: open bounds, so a drop exactly on an edge is not.
struct Zone {
  float minX, maxX, minY, maxY;
  bool Contains(engine::Vec3 p) const { return minX < p.x && p.x < maxX && minY < p.y && p.y < maxY; }
  // The drop mark goes here; for the stamp zone that is (-0.4925, -1.6285).
  engine::Vec2 Middle() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};
constexpr Zone kStampZone{-1.05f, 0.065f, -2.12f, -1.137f};       // over the slip on the desk
constexpr Zone kHandBackZone{-2.128f, -0.821f, -0.657f, 0.247f};  // the customer at the counter
}  // namespace

void DragCounter::Awake() {
  RestingDrag::Awake();
  if (IsStamp() || IsFormSlip()) LightDropMark(DropPoint());
}

engine::Vec2 DragCounter::DropPoint() const {
  // Anything that is not the stamp gets the slip's zone, so Awake tests the name before asking.
  return (IsStamp() ? kStampZone : kHandBackZone).Middle();
}

void DragCounter::OnDragBegin() {
  if (IsStamp()) {
    PlaceGuideArrow(-0.462f, -1.104f);
    SetSortingOrders(kCarriedSortingOrder);
  } else if (IsFormSlip()) {
    PlaceGuideArrow(-1.515f, 0.179f);
    SetSortingOrders(kCarriedSortingOrder);
  }
  Notify(ActionDownEvent);
}

void DragCounter::OnDragMove() {
  const engine::Vec3 at = gameObject().transform.Position();
  // A drop returns at once, so the move event below is not sent for a drag that has just been
  // removed.
  if (IsStamp() && kStampZone.Contains(at)) return DropStamp();
  if (IsFormSlip() && kHandBackZone.Contains(at)) return HandBackSlip();
  Notify(ActionMoveEvent);
}

// The game never hides the pointer, so the release has no cursor to bring back.
void DragCounter::OnDragEnd() {
  if (IsStamp()) {
    PlaceGuideArrow(2.24f, -1.38f);
    ReturnToRest();
  } else if (IsFormSlip()) {
    PlaceGuideArrow(-0.5f, -1.43f);
    ReturnToRest();
  }
  Notify(ActionUpEvent);
}

void DragCounter::DropStamp() {
  KeyBoard* counter = Counter();
  // The desk and the stamp are fetched while this component is still attached, because the steps
  // after its removal work through them.
  engine::GameObject& stamp = gameObject();
  engine::RemoveWithHitArea(*this);
  HideGuideArrow();
  PutOutDropMark();
  stamp.transform.localPosition = {-0.649f, -1.354f, 0};
  if (counter) counter->StempSet();
}

void DragCounter::HandBackSlip() {
  KeyBoard* counter = Counter();
  HideGuideArrow();
  PutOutDropMark();
  engine::RemoveWithHitArea(*this);
  // The desk is told last, when the arrow and mark are already out, so whatever it sets up next is
  // not cleared by this drop.
  if (counter) counter->AgainScene();
}

bool DragCounter::IsStamp() const {
  return gameObject().name == "Stamp";
}

bool DragCounter::IsFormSlip() const {
  return gameObject().name == "FormSlip";
}

KeyBoard* DragCounter::Counter() const {
  engine::GameObject* scene = FindNamed("CounterScene");
  return scene ? scene->GetComponent<KeyBoard>() : nullptr;
}

}  // namespace game
