/*
 * The first Awake claims the static instance, later copies destroy themselves, and OnDestroy gives
 * the claim up.
 */
#include "game/shell/BgSoundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void BgSoundController::Awake() {
  if (instance && instance != this) {
    gameObject().GetScene()->Destroy(gameObject());
    return;
  }
  instance = this;
  gameObject().surviveLoads = true;
}

void BgSoundController::OnDestroy() {
  // A rejected copy must not clear the survivor's pointer, hence the comparison.
  if (instance == this) instance = nullptr;
}

}  // namespace game
