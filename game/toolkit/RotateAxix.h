#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// An object the player turns round its centre by dragging it, keeping the grip (see PointerTurn).
// Adding it gives the object a hit area the size of its sprite.
class RotateAxix : public engine::ComponentOf<RotateAxix, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "RotateAxix";

  float baseAngle = 0;  // degrees: the pointer's angle less the object's, taken at the press

  void Awake() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
};

}  // namespace game
