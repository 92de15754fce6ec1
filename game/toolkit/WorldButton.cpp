/*
 * Turns pointer events on the hit area into clicks of the Button on the same object. A press on a
 * pressable button sets held_, and the release clicks only if held_ is set and the pointer is
 * still inside the area.
 */
#include "game/toolkit/WorldButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/HitArea.h"
#include "engine/physics/BoxArea.h"
#include "engine/ui/Button.h"

namespace game {

void WorldButton::Awake() {
  engine::EnsureHitArea(gameObject());
  restScale_ = gameObject().transform.localScale;
}

void WorldButton::OnPointerDown(const engine::PointerEvent&) {
  engine::Button* button = PressTarget();
  if (!button) return;
  if (button->IsPressable())
    held_ = true;
  else
    button->RefusePress();
}

void WorldButton::OnPointerUp(const engine::PointerEvent& event) {
  // Decided before held_ is cleared, and the click comes last, so the bound calls already find the
  // button released.
  const bool clicked = held_ && Contains(event.world);
  held_ = false;
  if (engine::Button* button = PressTarget(); clicked && button) button->Click();
}

engine::Button* WorldButton::PressTarget() const {
  return gameObject().GetComponent<engine::Button>();
}

bool WorldButton::IsPressable() const {
  const engine::Button* button = PressTarget();
  return button && button->IsPressable();
}

// Works from the scale saved in Awake, so calls do not build up: 1.1 twice gives 1.1, not 1.21.
void WorldButton::ScaleBy(float factor) {
  gameObject().transform.localScale = {restScale_.x * factor, restScale_.y * factor, restScale_.z};
}

bool WorldButton::Contains(engine::Vec2 world) const {
  const auto* area = gameObject().GetComponent<engine::BoxArea>();
  return area && area->WorldBounds().Contains(world);
}

}  // namespace game
