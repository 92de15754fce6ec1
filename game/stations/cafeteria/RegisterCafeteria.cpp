/*
 * Makes the cafeteria's controller, dish drag and order tag available to scene files, with the
 * fields each can be given by name.
 */
#include "game/stations/cafeteria/RegisterCafeteria.h"

#include "engine/render/SpriteField.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/stations/cafeteria/Cafeteria.h"
#include "game/stations/cafeteria/CustomerOrder.h"
#include "game/stations/cafeteria/DragCafeteria.h"
#include "game/toolkit/StationFields.h"

namespace game {

void RegisterCafeteria(engine::ComponentRegistry& registry) {
  // Scene values for CharGenerate and CustomerCount last only until Cafeteria::Start, which sets
  // both.
  CashStationFields(registry.Register<Cafeteria>())
      .Field("Images", &Cafeteria::Images)
      .Field("Customer", &Cafeteria::Customer)
      .Field("CharGenerate", &Cafeteria::CharGenerate)
      .Field("CustomerCount", &Cafeteria::CustomerCount)
      .Field("RendomOOrder", &Cafeteria::RendomOOrder)
      .Field("Result", &Cafeteria::Result);
  registry.Register<DragCafeteria>().Field("Sort", &DragCafeteria::Sort).Field("Pos", &DragCafeteria::Pos);
  // The tag has no data, so its type name alone is registered.
  registry.Register<CustomerOrder>();
}

}  // namespace game
