#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the behaviours of game/toolkit/ for scene files.
void RegisterToolkit(engine::ComponentRegistry& registry);

}  // namespace game
