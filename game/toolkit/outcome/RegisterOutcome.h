#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the level outcome's own behaviours (the rate box) and the rate-prompt package the
// counter desk's popup talks to. The station controllers register the outcome's fields with
// their own types (StationFields.h).
void RegisterOutcome(engine::ComponentRegistry& registry);

}  // namespace game
