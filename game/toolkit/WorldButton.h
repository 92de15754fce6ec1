#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vec3.h"

namespace engine {
class Button;
}

namespace game {

// A button that stands in the world rather than on a canvas, so it moves and zooms with what it
// belongs to and the guide arrow can point at it. It is pressed through its hit area; the engine
// Button beside it holds whether it can be pressed and the press calls the scene binds. Like any
// button, a press counts when it is let go over it; a press on it while it cannot be pressed is
// refused at once (its Button's refused listeners answer it).
class WorldButton : public engine::Behaviour {
 public:
  void Awake() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  WorldButton() = default;
  WorldButton(const WorldButton&) = default;

  engine::Button* PressTarget() const;
  bool IsPressable() const;
  bool IsHeld() const { return held_; }
  // The object drawn at its scene scale times `factor` (a pulse, a dip).
  void ScaleBy(float factor);

 private:
  bool Contains(engine::Vec2 world) const;

  engine::Vec3 restScale_{1, 1, 1};
  bool held_ = false;
};

}  // namespace game
