#include "game/stations/lobby/TokenButton.h"

#include <cmath>

#include "engine/core/GameObject.h"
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
  WorldButton::Awake();
  if (engine::Button* button = PressTarget()) button->AddRefusedListener([this] { NudgeNotYet(gameObject()); });
}

void TokenButton::Update() {
  const bool pressable = IsPressable();
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->sprite = pressable ? lit : unlit;
  ScaleBy(pressable ? 1 + kPulseDepth * std::sin(engine::GameClock().Time() * kPulseRate) : 1);
}

}  // namespace game
