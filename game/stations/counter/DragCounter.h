#pragma once
#include "engine/core/Vec3.h"
#include "game/toolkit/RestingDrag.h"

namespace game {

class KeyBoard;

// The counter's drag, on "Stamp" or "FormSlip": the stamp is carried onto the slip, the slip to
// the customer. A drop counts the moment the object is inside its zone during the drag: the drag
// and its hit area go, so the release that follows does nothing. Let go anywhere else, the object
// springs back to where it rested and the guide arrow points at it again.
class DragCounter : public engine::ComponentOf<DragCounter, RestingDrag> {
 public:
  static constexpr std::string_view kTypeName = "DragCounter";

  engine::Vec3 screenPoint;  // its depth 0 is where the pointer meets the world

  // Once the stamp or the slip can be dragged, where it goes glows.
  void Awake() override;

 protected:
  void OnDragBegin() override;
  void OnDragMove() override;
  void OnDragEnd() override;

 private:
  engine::Vec2 DropPoint() const;
  bool IsStamp() const;
  bool IsFormSlip() const;
  void DropStamp();
  void HandBackSlip();
  KeyBoard* Counter() const;
};

}  // namespace game
