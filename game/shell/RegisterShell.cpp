#include "game/shell/RegisterShell.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterShell(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
