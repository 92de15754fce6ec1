#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the main menu, its exit dialog, the splash and the sound behaviours for scene files.
void RegisterMenu(engine::ComponentRegistry& registry);

}  // namespace game
