#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the behaviours of game/shell/ for scene files and the "globals" automation report.
void RegisterShell(engine::ComponentRegistry& registry);

}  // namespace game
