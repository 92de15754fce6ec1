#include "game/toolkit/RegisterToolkit.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterToolkit(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
