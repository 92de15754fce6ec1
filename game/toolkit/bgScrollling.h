#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vec2.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A picture scrolling inside its fixed object: the sprite's texture offset runs across at `speed`
// per second by the game clock, wrapping at 1. The offset found on enabling is put back on
// disabling, so the picture is left as found. At its start the two particle effects, when the
// scene gives them, are brought in front (sorting order 50) and played.
class bgScrollling : public engine::ComponentOf<bgScrollling, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "bgScrollling";

  float speed = 0;           // picture widths per second
  engine::Vec2 savedOffset;  // the texture offset it found
  engine::ParticleSystem* collision = nullptr;
  engine::ParticleSystem* partical1 = nullptr;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
