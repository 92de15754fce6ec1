/*
 * Makes the rate box known to the component registry with its three scene-set fields, then passes
 * the registry on to the rating package.
 */
#include "game/toolkit/outcome/RegisterOutcome.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/toolkit/outcome/RateUs.h"
#include "sdk/rating/RegisterRating.h"

namespace game {

void RegisterOutcome(engine::ComponentRegistry& registry) {
  registry.Register<RateUs>()
      .Field("rateUsBox", &RateUs::rateUsBox)
      .Field("nextBtn", &RateUs::nextBtn)
      .Field("replayBtn", &RateUs::replayBtn);
  sdk::RegisterRating(registry);
}

}  // namespace game
