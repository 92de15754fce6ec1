#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A slow clockwise turn of many rounds: tipped 5 degrees, it turns at 20 degrees per second to
// -15000 degrees (about twelve and a half minutes) and stops there. Begins in Start, so an object
// switched on later turns from then.
class Rotation : public engine::ComponentOf<Rotation, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Rotation";
  void Start() override;
};

}  // namespace game
