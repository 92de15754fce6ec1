#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vec3.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
}

namespace game {

// A button on the token machine. It stands in the world, so it zooms with the machine, and is
// pressed through its hit area; the engine Button beside it holds whether it can be pressed and
// the press calls the scene binds. A pressable button shows its lit picture and pulses.
class TokenButton : public engine::ComponentOf<TokenButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "TokenButton";

  engine::SpriteHandle lit;
  engine::SpriteHandle unlit;

  void Awake() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  engine::Button* PressTarget() const;
  bool Contains(engine::Vec2 world) const;

  engine::Vec3 restScale_{1, 1, 1};
  bool held_ = false;
};

}  // namespace game
