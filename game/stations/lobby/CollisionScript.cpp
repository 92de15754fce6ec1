#include "game/stations/lobby/CollisionScript.h"

#include "engine/core/GameObject.h"
#include "engine/input/HitArea.h"
#include "game/stations/lobby/Drag.h"
#include "game/stations/lobby/HighSchool.h"
#include "game/toolkit/guidance/GuideArrow.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/SpriteTint.h"
#include "game/toolkit/outcome/TaskCheer.h"

namespace game {

void CollisionScript::OnTriggerEnter(engine::GameObject& other) {
  if (gameObject().name != "F_Hand" || other.name != "Token Slip") return;
  // Taken: the slip stays in the hand, and the press that carried it gets no release.
  if (Drag* drag = other.GetComponent<Drag>()) engine::RemoveWithHitArea(*drag);
  PlayTaskCheer();
  TintSprite(other, 0);
  HideGuideArrow();
  if (engine::GameObject* number = other.Child(0)) TintSprite(*number, 0);
  if (engine::GameObject* lobby = FindNamed("HighSchool"))
    if (auto* controller = lobby->GetComponent<HighSchool>()) controller->ChartrMAgain();
}

}  // namespace game
