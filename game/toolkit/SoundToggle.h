#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace game {

// The speaker button (the menu's and the pause panel's): a press switches every sound of the game
// off or on for good, music and effects alike (the choice is stored), and its picture shows which.
class SoundToggle : public engine::ComponentOf<SoundToggle, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "SoundToggle";

  engine::SpriteHandle soundOn;
  engine::SpriteHandle soundOff;

  static bool IsSoundOff();
  // Gives the audio device the stored choice; every run does this before its first scene.
  static void ApplyStoredChoice();

  void Start() override;
  const engine::MethodTableBase* Methods() const override;

  void Toggle();

 private:
  void ShowState();
};

}  // namespace game
