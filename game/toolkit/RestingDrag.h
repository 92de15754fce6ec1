#pragma once
#include <functional>
#include <vector>

#include "engine/core/Vec3.h"
#include "engine/input/DragBehaviour.h"

namespace game {

// What the stations' drags share on top of the engine's drag: the rest place and sorting order
// the object had when the behaviour was attached (where a drop that is not taken springs back
// to), the lift above everything while carried, and the three notifications others may listen to.
class RestingDrag : public engine::DragBehaviour {
 public:
  using Listeners = std::vector<std::function<void()>>;

  int Sort = 0;      // the sorting order when the behaviour was attached
  engine::Vec3 Pos;  // the local position when the behaviour was attached
  Listeners ActionDownEvent;
  Listeners ActionMoveEvent;
  Listeners ActionUpEvent;

  void Awake() override;

 protected:
  RestingDrag() = default;
  RestingDrag(const RestingDrag&) = default;

  // The object at `order` and its first child (what is printed or stamped on it) one above.
  void SetSortingOrders(int order) const;
  // Back where it rested, at the sorting orders it had.
  void ReturnToRest() const;
  static void Notify(const Listeners& listeners);
};

}  // namespace game
