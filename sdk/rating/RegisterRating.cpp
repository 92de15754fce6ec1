/*
 * Ties the package's rule members to field names, so a scene file can set the store link and
 * override both default thresholds of 3.
 */
#include "sdk/rating/RegisterRating.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/rating/RatePromptPackage.h"

namespace sdk {

void RegisterRating(engine::ComponentRegistry& registry) {
  registry.Register<RatePromptPackage>()
      .Field("storeLink", &RatePromptPackage::storeLink)
      .Field("launchesUntilPrompt", &RatePromptPackage::launchesUntilPrompt)
      .Field("eventsUntilPrompt", &RatePromptPackage::eventsUntilPrompt);
}

}  // namespace sdk
