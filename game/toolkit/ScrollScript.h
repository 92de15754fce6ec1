#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vec2.h"

namespace game {

// A steady drift along the object's own axes, (speed.x * direction.x, speed.y * direction.y)
// world units per second, that never wraps.
class ScrollScript : public engine::ComponentOf<ScrollScript, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ScrollScript";

  engine::Vec2 speed;
  engine::Vec2 direction;

  void Update() override;
};

}  // namespace game
