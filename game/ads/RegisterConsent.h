#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the privacy gate and the consent panel for scene files.
void RegisterConsent(engine::ComponentRegistry& registry);

}  // namespace game
