#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

// Turns its object round its centre by dragging, keeping the grip (see PointerTurn), and tells its
// listeners after each step: down after the grip is taken, move after each turn, up on release.
// Adding it gives the object a hit area the size of its sprite.
class DragRotation : public engine::ComponentOf<DragRotation, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "DragRotation";
  using Listeners = std::vector<std::function<void()>>;

  float baseAngle = 0;  // degrees: the pointer's angle less the object's, taken at the press
  Listeners ActionDownEvent;
  Listeners ActionMoveEvent;
  Listeners ActionUpEvent;

  void Awake() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace game
