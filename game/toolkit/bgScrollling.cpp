#include "game/toolkit/bgScrollling.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "game/toolkit/Repeat.h"

namespace game {

namespace {
constexpr int kParticlesInFront = 50;

void PlayInFront(engine::ParticleSystem* particles) {
  if (!particles) return;
  particles->sortingOrder = kParticlesInFront;
  particles->Play();
}

std::string ScrollLine(float x) {
  std::ostringstream line;
  line << "X1 :" << x;
  return line.str();
}
}  // namespace

// Saved and restored as a pair, so a disable before the first Start never writes a stale offset.
void bgScrollling::OnEnable() {
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) savedOffset = sprite->textureOffset;
}

void bgScrollling::Start() {
  PlayInFront(collision);
  PlayInFront(partical1);
}

void bgScrollling::Update() {
  const float x = Repeat(engine::GameClock().Time() * speed, 1);
  // Verbose: a line every frame must not flood the player's log.
  engine::Log::Verbose(ScrollLine(x));
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->textureOffset = {x, 0};
}

void bgScrollling::OnDisable() {
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->textureOffset = savedOffset;
}

}  // namespace game
