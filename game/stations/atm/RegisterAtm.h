#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The ATM's controller and behaviours, with the fields its scene file sets.
void RegisterAtm(engine::ComponentRegistry& registry);

}  // namespace game
