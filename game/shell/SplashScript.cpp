/*
 * Switches on the logo's animation if there is one, then waits in a routine, so the level grid is
 * loaded 2.5 s later even when no logo is set.
 */
#include "game/shell/SplashScript.h"

#include "engine/core/GameObject.h"
#include "engine/effects/Animation.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/SceneRouting.h"

namespace game {

void SplashScript::Start() {
  if (companyLogo)
    if (auto* animation = companyLogo->GetComponent<engine::Animation>()) animation->SetEnabled(true);
  StartRoutine(LoadLevelSelection());
}

engine::Routine SplashScript::LoadLevelSelection() {
  co_await engine::WaitSeconds{2.5f};
  engine::Scenes().LoadSceneAsync(BuildIndex::kLevelSelection);
}

}  // namespace game
