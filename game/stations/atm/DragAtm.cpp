#include "game/stations/atm/DragAtm.h"

#include "engine/core/GameObject.h"
#include "engine/input/HitArea.h"
#include "game/stations/atm/AtmScene.h"
#include "game/toolkit/guidance/GuideArrow.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/SpriteTint.h"
#include "game/toolkit/outcome/TaskCheer.h"

namespace game {

namespace {
constexpr int kCarriedSortingOrder = 50;

AtmScene* Controller() {
  engine::GameObject* scene = FindNamed("ATMScene");
  return scene ? scene->GetComponent<AtmScene>() : nullptr;
}
}  // namespace

bool DragAtm::InReader(engine::Vec2 position) {
  return position.x > -2.25f && position.x < 0.19f && position.y > -0.95f && position.y < 1.4f;
}

void DragAtm::OnDragBegin() {
  if (AtmScene* atm = Controller()) atm->downArrow(-1.11f, 0.71f);
  SetSortingOrders(kCarriedSortingOrder);
  Notify(ActionDownEvent);
}

void DragAtm::OnDragMove() {
  gameObject().transform.localPosition.z = 0;
  if (InReader(gameObject().transform.Position().xy())) EnterReader();
  Notify(ActionMoveEvent);
}

void DragAtm::EnterReader() {
  PlayTaskCheerAt(-1.02f, -0.01f);
  HideGuideArrow();
  engine::GameObject& card = gameObject();
  AtmScene* atm = Controller();
  engine::RemoveWithHitArea(*this);  // the card is in: the release that follows has nothing to undo
  TintSprite(card, 0);
  if (engine::GameObject* inserted = FindNamed("DebitCardEnter")) TintSprite(*inserted, 1);
  if (atm) atm->CardEnter();
}

// The game never hides the pointer, so the release has no cursor to bring back.
void DragAtm::OnDragEnd() {
  if (AtmScene* atm = Controller()) atm->downArrow(2.32f, 1.58f);
  ReturnToRest();
  Notify(ActionUpEvent);
}

}  // namespace game
