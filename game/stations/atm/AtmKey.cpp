/*
 * Turns the state of a key into its looks. Awake hooks Clicked to the Button, Clicked starts the
 * dip timer and the sound, and Update sets shade and size from that state in each frame.
 */
#include "game/stations/atm/AtmKey.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "game/toolkit/NamedObjects.h"

namespace game {

namespace {
constexpr float kDipTime = 0.12f;
constexpr float kDipScale = 0.9f;
constexpr float kDimmed = 0.72f;
}  // namespace

void AtmKey::Awake() {
  WorldButton::Awake();
  if (engine::Button* button = PressTarget()) button->AddListener([this] { Clicked(); });
}

void AtmKey::Update() {
  const bool pressable = IsPressable();
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
    const float shade = pressable ? 1 : kDimmed;
    sprite->tint = {shade, shade, shade, sprite->tint.a};
  }
  if (dip_ > 0) dip_ -= engine::GameClock().DeltaTime();
  // A held key stays small, and a quick click still shows 0.12 s of dip.
  ScaleBy(IsHeld() || dip_ > 0 ? kDipScale : 1);
}

void AtmKey::Clicked() {
  dip_ = kDipTime;
  PlaySoundOf(clickSound);
}

}  // namespace game
