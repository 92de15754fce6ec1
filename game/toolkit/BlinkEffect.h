#pragma once
#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

namespace game {

// An irregular twinkle of its own sprite: hidden, then shown, each for a random wait of 0 to 1 s,
// for ever. Like ReadyEffect it runs from OnEnable, so an object switched on later twinkles then.
class BlinkEffect : public engine::ComponentOf<BlinkEffect, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "BlinkEffect";

  float time = 0;  // seconds: the wait being waited now

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Twinkle();
  float DrawWait();
};

}  // namespace game
