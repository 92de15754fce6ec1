#pragma once
#include "game/toolkit/RestingDrag.h"

namespace game {

// The drag of a dish's twin. An ordered twin is lifted above the display while carried and is
// served the moment it enters the serving area on the counter, without waiting for the release;
// let go anywhere else it goes back over its dish and vanishes. Adding it gives the object a hit
// area; serving removes both.
class DragCafeteria : public engine::ComponentOf<DragCafeteria, RestingDrag> {
 public:
  static constexpr std::string_view kTypeName = "DragCafeteria";

  // Back over its dish, transparent and at its own sorting order.
  void PutBack();

 protected:
  void OnDragBegin() override;
  void OnDragMove() override;
  void OnDragEnd() override;

 private:
  bool IsOrdered() const;
  bool InServingArea() const;
  void Serve();
};

}  // namespace game
