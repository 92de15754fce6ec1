#include "game/toolkit/ReadyEffect.h"

#include "game/toolkit/SpriteTint.h"

namespace game {

void ReadyEffect::OnEnable() {
  StartRoutine(Blink());
}

// Disabling the behaviour alone keeps the object's routines; a second blink must not join the first.
void ReadyEffect::OnDisable() {
  StopAllRoutines();
}

engine::Routine ReadyEffect::Blink() {
  for (;;) {
    co_await engine::WaitSeconds{0.2f};
    TintSprite(gameObject(), 1);
    co_await engine::WaitSeconds{0.2f};
    TintSprite(gameObject(), 0);
  }
}

}  // namespace game
