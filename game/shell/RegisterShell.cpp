/*
 * Puts the shell's behaviours into the component registry under the field names that scene files
 * set, and leaves the menu's behaviours to RegisterMenu. It then makes two settings that belong to
 * no single scene: the "globals" automation report and the scenes to fall back on.
 */
#include "game/shell/RegisterShell.h"

#include "engine/app/AutomationHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneRecovery.h"
#include "engine/ui/Slider.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/GlobalsReport.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/RegisterMenu.h"
#include "game/shell/SceneRouting.h"
#include "game/shell/SelectionS.h"

namespace game {

void RegisterShell(engine::ComponentRegistry& registry) {
  registry.Register<SelectionS>()
      .Field("Fill", &SelectionS::Fill)
      .Field("Grid", &SelectionS::Grid)
      .Field("isOk", &SelectionS::isOk)
      .Field("ad", &SelectionS::ad);
  // The customer and coin ranges come from the constants in BtnsLevel, so a limit is changed there
  // and not here; unlockMeAt is registered without a range.
  registry.Register<BtnsLevel>()
      .Field("Customer", &BtnsLevel::Customer, engine::FieldRange{0, BtnsLevel::kMostCustomers})
      .Field("Total_Coins", &BtnsLevel::Total_Coins, engine::FieldRange{0, BtnsLevel::kMostCoins})
      .Field("unlockMeAt", &BtnsLevel::unlockMeAt);
  registry.Register<LoadingScreen>()
      .Field("bar", &LoadingScreen::bar)
      .Field("loadingtext", &LoadingScreen::loadingtext)
      .Field("adsloadingtext", &LoadingScreen::adsloadingtext)
      .Field("AdShown", &LoadingScreen::AdShown);
  RegisterMenu(registry);
  engine::RegisterAutomationReport("globals", GlobalsReport);
  // A station or menu that cannot be loaded sends the player back to choose a level.
  engine::SetRecoveryScenes({BuildIndex::kLevelSelection, BuildIndex::kMainMenu});
}

}  // namespace game
