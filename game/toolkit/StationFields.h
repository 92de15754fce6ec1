#pragma once
#include "engine/render/SpriteField.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/toolkit/money/CashStation.h"
#include "game/toolkit/outcome/LevelOutcome.h"

namespace game {

// The level outcome's fields as scene files set them, for a station controller's registration:
//   OutcomeFields(registry.Register<AtmScene>()).Field("Count", &AtmScene::Count);
template <class Station>
engine::ComponentTypeBuilder<Station> OutcomeFields(engine::ComponentTypeBuilder<Station> fields) {
  fields.Field("StoreCoins", &LevelOutcome::StoreCoins)
      .Field("timerS", &LevelOutcome::timerS)
      .Field("num", &LevelOutcome::num)
      .Field("TimerS", &LevelOutcome::TimerS)
      .Field("TaskComplete", &LevelOutcome::TaskComplete)
      .Field("Final", &LevelOutcome::Final)
      .Field("FinalBoxShow", &LevelOutcome::FinalBoxShow)
      .Field("TargetShow", &LevelOutcome::TargetShow)
      .Field("rateUsBox", &LevelOutcome::rateUsBox)
      .Field("nextButton", &LevelOutcome::nextButton)
      .Field("replayBtn", &LevelOutcome::replayBtn);
  return fields;
}

// The same with the cash drawer's fields, for the stations that take notes.
template <class Station>
engine::ComponentTypeBuilder<Station> CashStationFields(engine::ComponentTypeBuilder<Station> fields) {
  OutcomeFields(fields)
      .Field("totalCash", &CashStation::totalCash)
      .Field("PriceAlert", &CashStation::PriceAlert)
      .Field("arrayOfNotesTextures", &CashStation::arrayOfNotesTextures)
      .Field("CashRegister", &CashStation::CashRegister)
      .Field("CashRegistrShow", &CashStation::CashRegistrShow);
  return fields;
}

}  // namespace game
