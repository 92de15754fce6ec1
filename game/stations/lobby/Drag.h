#pragma once
#include "game/toolkit/RestingDrag.h"

namespace game {

// The token slip's drag: carried above everything with the guide arrow on the customer's hand,
// and back under the machine, arrow on the slip, when let go anywhere the hand did not take it.
// On any other object it only follows the pointer. Adding it gives the object a hit area.
class Drag : public engine::ComponentOf<Drag, RestingDrag> {
 public:
  static constexpr std::string_view kTypeName = "Drag";

 protected:
  void OnDragBegin() override;
  void OnDragMove() override;
  void OnDragEnd() override;

 private:
  bool IsTokenSlip() const;
};

}  // namespace game
