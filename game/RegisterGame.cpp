#include "game/RegisterGame.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/RegisterAds.h"
#include "game/shell/RegisterShell.h"
#include "game/stations/atm/RegisterAtm.h"
#include "game/stations/cafeteria/RegisterCafeteria.h"
#include "game/stations/counter/RegisterCounter.h"
#include "game/stations/lobby/RegisterLobby.h"
#include "game/toolkit/RegisterToolkit.h"

namespace game {

void RegisterGame() {
  engine::ComponentRegistry& registry = engine::Components();
  RegisterToolkit(registry);
  RegisterAds(registry);
  RegisterShell(registry);
  RegisterLobby(registry);
  RegisterAtm(registry);
  RegisterCounter(registry);
  RegisterCafeteria(registry);
}

}  // namespace game
