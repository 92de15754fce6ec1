/*
 * Keeps at most one rate prompt running: the first package to wake becomes `current` and owns the
 * prompt, and callers reach it through that pointer until the package is destroyed.
 */
#include "sdk/rating/RatePromptPackage.h"

#include "engine/app/OverlayHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/Platform.h"

namespace sdk {

namespace {
RatePromptPackage* current = nullptr;
}  // namespace

void RatePromptPackage::Awake() {
  gameObject().surviveLoads = true;
  if (current && current != this) {
    gameObject().GetScene()->Destroy(gameObject());
    return;
  }
  current = this;
  live_.prompt = std::make_unique<HouseRatePrompt>(
      HouseRatePrompt::Rules{launchesUntilPrompt, eventsUntilPrompt, storeLink}, *engine::CurrentServices().settings,
      engine::GamePlatform(), engine::GameOverlays());
}

void RatePromptPackage::OnDestroy() {
  // A surplus copy being destroyed must leave the running package and its prompt alone.
  if (current != this) return;
  current = nullptr;
  live_.prompt.reset();
}

RatePrompt* CurrentRatePrompt() {
  return current ? current->Prompt() : nullptr;
}

}  // namespace sdk
