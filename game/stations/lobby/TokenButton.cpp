/*
 * Gives a button in the world its looks and its press handling, while the Button on the same
 * object decides whether it is pressable and what a click does. Update reads that state every
 * frame for picture and size; the pointer handlers turn a press and release into a click or a
 * refusal. A refusal comes back through the listener added in Awake, which plays the nudge.
 */
#include "game/stations/lobby/TokenButton.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/HitArea.h"
#include "engine/physics/BoxArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "game/toolkit/NotYet.h"

namespace game {

namespace {
constexpr float kPulseDepth = 0.1f;
constexpr float kPulseRate = 7;  // radians a second
}  // namespace

void TokenButton::Awake() {
  engine::EnsureHitArea(gameObject());
  // Update scales from this stored size, not from the current one, so the pulse cannot build up
  // from frame to frame.
  restScale_ = gameObject().transform.localScale;
  if (engine::Button* button = PressTarget()) button->AddRefusedListener([this] { NudgeNotYet(gameObject()); });
}

void TokenButton::Update() {
  const engine::Button* button = PressTarget();
  bool pressable = button && button->IsPressable();
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->sprite = pressable ? lit : unlit;
  // The factor runs between 0.9 and 1.1, one full pulse taking 2 * pi / 7, about 0.9 seconds.
  float pulse = pressable ? 1 + kPulseDepth * std::sin(engine::GameClock().Time() * kPulseRate) : 1;
  gameObject().transform.localScale = {restScale_.x * pulse, restScale_.y * pulse, restScale_.z};
}

void TokenButton::OnPointerDown(const engine::PointerEvent&) {
  held_ = true;
}

// Like any button, a press counts when it is let go over the button; an unlit one wobbles instead.
void TokenButton::OnPointerUp(const engine::PointerEvent& event) {
  bool clicked = held_ && Contains(event.world);
  // Cleared on every release, even one off the button, so an old press cannot count later.
  held_ = false;
  engine::Button* button = PressTarget();
  if (!clicked || !button) return;
  if (button->IsPressable())
    button->Click();
  else
    button->RefusePress();
}

engine::Button* TokenButton::PressTarget() const {
  return gameObject().GetComponent<engine::Button>();
}

bool TokenButton::Contains(engine::Vec2 world) const {
  const auto* area = gameObject().GetComponent<engine::BoxArea>();
  return area && area->WorldBounds().Contains(world);
}

}  // namespace game
