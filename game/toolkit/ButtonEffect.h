#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A button wobbling: tipped 5 degrees one way, it swings at 45 degrees per second to -5 and back,
// for ever. Begins in Start, so a button switched on later wobbles from then.
class ButtonEffect : public engine::ComponentOf<ButtonEffect, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ButtonEffect";
  void Start() override;
};

}  // namespace game
