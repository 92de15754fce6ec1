/*
 * Declares the call that enters the counter desk's components in a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterCounter(engine::ComponentRegistry& registry);

}  // namespace game
