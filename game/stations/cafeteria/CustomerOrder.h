#pragma once
#include "engine/core/Component.h"

namespace game {

// The "CustomerOrder" tag of a dish's twin: the dish belongs to the order of the customer at the
// counter, so picking it up lifts it above the display and the serving area takes it. A marker of
// the same kind as the notes' NoteTag.
class CustomerOrder : public engine::ComponentOf<CustomerOrder> {
 public:
  static constexpr std::string_view kTypeName = "CustomerOrder";
};

}  // namespace game
