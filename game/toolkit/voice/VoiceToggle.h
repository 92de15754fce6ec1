#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace game {

// The voice button (beside the sound switch on the menu and in the pause panel): a press turns
// only the voice off or on for good (the choice is stored), and its picture, a talking face or
// the same face with its mouth shut, shows which.
class VoiceToggle : public engine::ComponentOf<VoiceToggle, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "VoiceToggle";

  engine::SpriteHandle voiceOn;
  engine::SpriteHandle voiceOff;

  void Start() override;
  const engine::MethodTableBase* Methods() const override;

  void Toggle();

 private:
  void ShowState();
};

}  // namespace game
