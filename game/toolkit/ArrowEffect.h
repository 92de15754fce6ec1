#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A pressable button breathing in width: its x scale narrows at 0.1 per second to a target and
// widens back, for ever; y is left alone. Begins in Start, so a button switched on later breathes
// from then.

// A faint breath, down to 0.98 (the exit dialog's "No" hands it to the play button).
class ArrowEffect : public engine::ComponentOf<ArrowEffect, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ArrowEffect";
  void Start() override;
};

// A deep breath, down to 0.8 (the main menu's play button once the title has arrived).
class ArrowEffect2 : public engine::ComponentOf<ArrowEffect2, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ArrowEffect2";
  void Start() override;
};

}  // namespace game
