#include "game/toolkit/BlinkEffect.h"

#include "engine/core/Random.h"
#include "game/toolkit/SpriteTint.h"

namespace game {

void BlinkEffect::OnEnable() {
  StartRoutine(Twinkle());
}

// Disabling the behaviour alone keeps the object's routines; a second twinkle must not join the first.
void BlinkEffect::OnDisable() {
  StopAllRoutines();
}

float BlinkEffect::DrawWait() {
  time = engine::GameRandom().Value01();
  return time;
}

engine::Routine BlinkEffect::Twinkle() {
  for (;;) {
    TintSprite(gameObject(), 0);
    co_await engine::WaitSeconds{DrawWait()};
    TintSprite(gameObject(), 1);
    co_await engine::WaitSeconds{DrawWait()};
  }
}

}  // namespace game
