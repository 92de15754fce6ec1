/*
 * Ties the scene-file field names of the ATM's controller, its card drag and its keys to the C++
 * members they fill, so a scene file can create these components and set their values by name.
 */
#include "game/stations/atm/RegisterAtm.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/stations/atm/AtmKey.h"
#include "game/stations/atm/AtmScene.h"
#include "game/stations/atm/DragAtm.h"
#include "game/toolkit/StationFields.h"

namespace game {

void RegisterAtm(engine::ComponentRegistry& registry) {
  OutcomeFields(registry.Register<AtmScene>())
      .Field("CharGenerate", &AtmScene::CharGenerate)
      .Field("Count", &AtmScene::Count)
      .Field("Starik", &AtmScene::Starik)
      .Field("words", &AtmScene::words)
      .Field("MachineIsOk", &AtmScene::MachineIsOk)
      .Field("PCode", &AtmScene::PCode)
      .Field("EnterBtnReset", &AtmScene::EnterBtnReset)
      .Field("SlipALert", &AtmScene::SlipALert)
      .Field("PriceALert", &AtmScene::PriceALert)
      .Field("Customers", &AtmScene::Customers)
      .Field("ATMZoom", &AtmScene::ATMZoom)
      .Field("CodeSlip", &AtmScene::CodeSlip)
      .Field("AtmSelectionBtns", &AtmScene::AtmSelectionBtns)
      .Field("WithdrawalBtns", &AtmScene::WithdrawalBtns)
      .Field("CanevUi", &AtmScene::CanevUi);
  // DragAtm declares neither field itself; both come from its RestingDrag base, so the member
  // pointers are taken from there while the names belong to DragAtm.
  registry.Register<DragAtm>().Field("Pos", &RestingDrag::Pos).Field("Sort", &RestingDrag::Sort);
  registry.Register<AtmKey>().Field("clickSound", &AtmKey::clickSound);
}

}  // namespace game
