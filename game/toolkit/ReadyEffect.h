#pragma once
#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

namespace game {

// A steady blink of its own sprite: after the first 0.2 s shown for 0.2 s, hidden for 0.2 s, for
// ever. The blink runs while the behaviour is enabled on an active object: it starts in OnEnable,
// so an object switched on later (or again) blinks from then.
class ReadyEffect : public engine::ComponentOf<ReadyEffect, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ReadyEffect";
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Blink();
};

}  // namespace game
