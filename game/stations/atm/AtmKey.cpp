#include "game/stations/atm/AtmKey.h"

#include "engine/core/GameObject.h"
#include "engine/input/HitArea.h"
#include "engine/physics/BoxArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/NotYet.h"

namespace game {

namespace {
constexpr float kDipTime = 0.12f;
constexpr float kDipScale = 0.9f;
constexpr float kDimmed = 0.72f;
}  // namespace

void AtmKey::Awake() {
  engine::EnsureHitArea(gameObject());
  restScale_ = gameObject().transform.localScale;
  if (engine::Button* button = PressTarget()) button->AddListener([this] { Clicked(); });
}

void AtmKey::Update() {
  const engine::Button* button = PressTarget();
  const bool pressable = button && button->IsPressable();
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
    const float shade = pressable ? 1 : kDimmed;
    sprite->tint = {shade, shade, shade, sprite->tint.a};
  }
  if (dip_ > 0) dip_ -= engine::GameClock().DeltaTime();
  const float scale = held_ || dip_ > 0 ? kDipScale : 1;
  gameObject().transform.localScale = {restScale_.x * scale, restScale_.y * scale, restScale_.z};
}

void AtmKey::OnPointerDown(const engine::PointerEvent&) {
  const engine::Button* button = PressTarget();
  if (button && button->IsPressable())
    held_ = true;
  else
    SoundNotYet();
}

// Like any button, a press counts when it is let go over the key.
void AtmKey::OnPointerUp(const engine::PointerEvent& event) {
  const bool clicked = held_ && Contains(event.world);
  held_ = false;
  if (engine::Button* button = PressTarget(); clicked && button) button->Click();
}

void AtmKey::Clicked() {
  dip_ = kDipTime;
  PlaySoundOf(clickSound);
}

engine::Button* AtmKey::PressTarget() const {
  return gameObject().GetComponent<engine::Button>();
}

bool AtmKey::Contains(engine::Vec2 world) const {
  const auto* area = gameObject().GetComponent<engine::BoxArea>();
  return area && area->WorldBounds().Contains(world);
}

}  // namespace game
