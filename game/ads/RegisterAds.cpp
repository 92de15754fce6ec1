#include "game/ads/RegisterAds.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterAds(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
