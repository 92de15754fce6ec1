#pragma once
#include "engine/render/Sprite.h"
#include "game/toolkit/WorldButton.h"

namespace game {

// A button on the token machine, in the world so it zooms with the machine. A pressable button
// shows its lit picture and pulses; a press on an unlit one wobbles it with the soft not-yet sound.
class TokenButton : public engine::ComponentOf<TokenButton, WorldButton> {
 public:
  static constexpr std::string_view kTypeName = "TokenButton";

  engine::SpriteHandle lit;
  engine::SpriteHandle unlit;

  void Awake() override;
  void Update() override;
};

}  // namespace game
