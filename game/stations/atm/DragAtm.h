#pragma once
#include "engine/core/Vec2.h"
#include "game/toolkit/RestingDrag.h"

namespace game {

// The debit card's drag in the machine view: carried above the machine with the guide arrow on
// the reader, and into the reader once it is over it; let go anywhere else, it goes back where it
// lay. Adding it gives the card a hit area; a drop into the reader takes both away again.
class DragAtm : public engine::ComponentOf<DragAtm, RestingDrag> {
 public:
  static constexpr std::string_view kTypeName = "DragAtm";

  // The card's centre lies in the reader: strictly inside these bounds, in world units.
  static bool InReader(engine::Vec2 position);

 protected:
  void OnDragBegin() override;
  void OnDragMove() override;
  void OnDragEnd() override;

 private:
  void EnterReader();
};

}  // namespace game
