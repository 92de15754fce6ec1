#include "game/stations/cafeteria/DragCafeteria.h"

#include "engine/core/GameObject.h"
#include "engine/input/HitArea.h"
#include "engine/tween/TweenEngine.h"
#include "game/stations/cafeteria/Cafeteria.h"
#include "game/stations/cafeteria/CustomerOrder.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/SpriteTint.h"
#include "game/toolkit/TaskCheer.h"

namespace game {

namespace {
constexpr int kCarriedSortingOrder = 50;
constexpr int kServedSortingOrder = 32;  // just over the tray
constexpr float kSettleTime = 0.15f;
// The serving area on the counter, open on every side.
constexpr float kAreaLeft = -0.58f, kAreaRight = 1.07f, kAreaBottom = -0.69f, kAreaTop = 0.57f;
// Where the guide arrow shows the way while a dish is carried: just over the serving area.
constexpr float kAreaArrowX = 0.245f, kAreaArrowY = 0.65f;

Cafeteria* Controller() {
  engine::GameObject* holder = FindNamed("Cafeteria");
  return holder ? holder->GetComponent<Cafeteria>() : nullptr;
}
}  // namespace

void DragCafeteria::OnDragBegin() {
  if (!IsOrdered()) return;
  SetSortingOrders(kCarriedSortingOrder);
  TintSprite(gameObject(), 1);
  if (Cafeteria* cafeteria = Controller()) cafeteria->downArrow(kAreaArrowX, kAreaArrowY);
}

void DragCafeteria::OnDragMove() {
  if (IsOrdered() && InServingArea()) Serve();
}

// The game never hides the pointer, so the release has no cursor to bring back.
void DragCafeteria::OnDragEnd() {
  if (!IsOrdered()) return;
  PutBack();
  if (Cafeteria* cafeteria = Controller()) cafeteria->PointAtNextDish();
}

void DragCafeteria::PutBack() {
  ReturnToRest();
  TintSprite(gameObject(), 0);
}

bool DragCafeteria::IsOrdered() const {
  return gameObject().GetComponent<CustomerOrder>() != nullptr;
}

bool DragCafeteria::InServingArea() const {
  const engine::Vec3 at = gameObject().transform.Position();
  return at.x > kAreaLeft && at.x < kAreaRight && at.y > kAreaBottom && at.y < kAreaTop;
}

// Served on the way in: the dish settles on the tray, where the child sees the order grow, and the
// customer takes it away when leaving.
void DragCafeteria::Serve() {
  Cafeteria* cafeteria = Controller();
  SetSortingOrders(kServedSortingOrder);
  if (cafeteria)
    engine::Tweens().Start(engine::TweenRequest::MoveTo(gameObject(), cafeteria->TraySpot())
                               .World()
                               .Time(kSettleTime)
                               .Ease(engine::Ease::OutQuad));
  PlayTaskCheerAt(0, 0);
  engine::RemoveWithHitArea(*this);  // this drag is gone from here on
  if (cafeteria) cafeteria->CashRegisterOn();
}

}  // namespace game
