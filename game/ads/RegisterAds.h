#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the behaviours of game/ads/ for scene files.
void RegisterAds(engine::ComponentRegistry& registry);

}  // namespace game
