#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The customer's hand at the token machine ("F_Hand"): it takes the token slip when the carried
// slip reaches it, and the customer goes on to the seats.
class CollisionScript : public engine::ComponentOf<CollisionScript, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "CollisionScript";

  void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace game
