#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A wheel turning clockwise at 45 degrees per second without end (three turns, then again).
// Begins in Start, so a wheel switched on later turns from then.
class LoopRotate : public engine::ComponentOf<LoopRotate, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "LoopRotate";
  void Start() override;
};

}  // namespace game
