#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A button that swells to 1.1 with a springy overshoot and settles back, twice a second, for ever.
// Begins in Start, so a button switched on later pulses from then.
class ScaleBtnEffect : public engine::ComponentOf<ScaleBtnEffect, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ScaleBtnEffect";
  void Start() override;
};

}  // namespace game
