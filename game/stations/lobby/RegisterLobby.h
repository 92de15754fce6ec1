#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the behaviours of the office lobby for scene files.
void RegisterLobby(engine::ComponentRegistry& registry);

}  // namespace game
