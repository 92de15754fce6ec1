#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace game {

// The menu's speaker button: a press switches the background music off or on for good (the choice
// is stored), and its picture shows which it is.
class MusicToggle : public engine::ComponentOf<MusicToggle, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "MusicToggle";

  std::string SName;  // the object whose audio source plays the music
  engine::SpriteHandle soundOn;
  engine::SpriteHandle soundOff;

  // The stored choice, for whoever would start the music.
  static bool IsMusicOff();

  void Start() override;
  const engine::MethodTableBase* Methods() const override;

  void Toggle();

 private:
  void ShowState();
};

}  // namespace game
