#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"

namespace game {

// A customer just served beams and waves for a moment, then sits as before.
class HappyWave : public engine::ComponentOf<HappyWave, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "HappyWave";

  // Shows `happy` for a moment; a wave while one is going on lasts from the new one.
  void Wave(engine::SpriteHandle happy);

 private:
  engine::Routine RestAfterWave();

  engine::SpriteHandle resting_;
  bool waving_ = false;
};

// The customer on `character`, seated or standing, waves with its "Happy Pose" picture; anything
// else is left as it is.
void WaveHappily(engine::GameObject& character);

}  // namespace game
