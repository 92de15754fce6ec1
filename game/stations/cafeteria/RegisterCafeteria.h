#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the behaviours of the cafeteria for scene files.
void RegisterCafeteria(engine::ComponentRegistry& registry);

}  // namespace game
