#pragma once

namespace engine {

class ComponentRegistry;

// Makes ParticleSystem and Animation, with their fields, known to scene files.
void RegisterEffectsComponents(ComponentRegistry& registry);

}  // namespace engine
