#pragma once

namespace engine {
class ComponentRegistry;
}

namespace sdk {

// Registers the rate-prompt package's object for scene files.
void RegisterRating(engine::ComponentRegistry& registry);

}  // namespace sdk
