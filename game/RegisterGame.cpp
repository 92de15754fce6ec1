/*
 * Connects the game to the engine at startup. Each area adds its components to the one shared
 * registry, and then the engine's hooks, the rating prompt's store link and the buttons' refusal
 * sound are pointed at game functions and setting keys.
 */
#include "game/RegisterGame.h"

#include "engine/app/GameHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/ads/RegisterAds.h"
#include "game/shell/RegisterShell.h"
#include "game/shell/SettingKeys.h"
#include "game/stations/atm/RegisterAtm.h"
#include "game/stations/cafeteria/RegisterCafeteria.h"
#include "game/stations/counter/RegisterCounter.h"
#include "game/stations/lobby/RegisterLobby.h"
#include "game/toolkit/NotYet.h"
#include "game/toolkit/ParentGate.h"
#include "game/toolkit/RegisterToolkit.h"
#include "game/toolkit/SoundToggle.h"
#include "sdk/rating/RatePrompt.h"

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
  // Passed as a function for the engine to call later; nothing is applied here.
  engine::Hooks().onRunStart = SoundToggle::ApplyStoredChoice;
  engine::Hooks().windowSizeKey = keys::kWindowSize.name;
  engine::Hooks().outputSizeKey = keys::kOutputSize.name;
  // Puts the store link behind the same gate that the privacy policy link uses.
  sdk::SetStoreLinkGate(ParentGate::Ask);
  // A greyed-out button anywhere answers a press softly, never with silence.
  engine::Button::SetRefusedAnswer(SoundNotYet);
}

}  // namespace game
