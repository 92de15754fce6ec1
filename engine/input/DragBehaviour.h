#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vec3.h"

namespace engine {

// What every drag has in common: when pressed it remembers where its object stood (local position)
// and its sorting order, keeps the offset between the pointer and the object so nothing jumps,
// and follows the pointer until released. Adding it gives the object a hit area.
class DragBehaviour : public Behaviour {
 public:
  Vec3 startLocalPosition;
  int startSortingOrder = 0;
  bool IsDragging() const { return dragging_; }

  void Awake() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  DragBehaviour() = default;
  DragBehaviour(const DragBehaviour&) = default;
  virtual void OnDragBegin() {}
  virtual void OnDragMove() {}
  virtual void OnDragEnd() {}

 private:
  Vec2 grip_;
  bool dragging_ = false;
};

// A drag with nothing more to it.
class Draggable : public ComponentOf<Draggable, DragBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Draggable";
};

}  // namespace engine
