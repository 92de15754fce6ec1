#pragma once
#include <functional>
#include <vector>

#include "engine/core/Vec3.h"
#include "engine/input/DragBehaviour.h"

namespace game {

// The token slip's drag: carried above everything with the guide arrow on the customer's hand,
// and back under the machine, arrow on the slip, when let go anywhere the hand did not take it.
// On any other object it only follows the pointer. Adding it gives the object a hit area.
class Drag : public engine::ComponentOf<Drag, engine::DragBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Drag";
  using Listeners = std::vector<std::function<void()>>;

  int Sort = 0;      // the sorting order when the behaviour was attached
  engine::Vec3 Pos;  // the local position when the behaviour was attached
  Listeners ActionDownEvent;
  Listeners ActionMoveEvent;
  Listeners ActionUpEvent;

  void Awake() override;

 protected:
  void OnDragBegin() override;
  void OnDragMove() override;
  void OnDragEnd() override;

 private:
  bool IsTokenSlip() const;
  void SetSortingOrders(int slip) const;
};

}  // namespace game
