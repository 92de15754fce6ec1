#include "game/toolkit/HappyWave.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kWaveSeconds = 1.6f;
constexpr std::string_view kSitting = "Sitting Pose/";
constexpr std::string_view kHappy = "Happy Pose/";
}  // namespace

void HappyWave::Wave(engine::SpriteHandle happy) {
  auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!sprite || !happy) return;
  if (!waving_) resting_ = sprite->sprite;
  waving_ = true;
  sprite->sprite = std::move(happy);
  StopAllRoutines();
  StartRoutine(RestAfterWave());
}

engine::Routine HappyWave::RestAfterWave() {
  co_await engine::WaitSeconds{kWaveSeconds};
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->sprite = resting_;
  waving_ = false;
}

void WaveHappily(engine::GameObject& character) {
  const auto* sprite = character.GetComponent<engine::SpriteRenderer>();
  if (!sprite || !sprite->sprite) return;
  std::string path = sprite->sprite->ResourcePath();
  if (const size_t at = path.find(kSitting); at != std::string::npos)
    path.replace(at, kSitting.size(), kHappy);
  else if (path.find(kHappy) == std::string::npos)
    return;  // not a seated customer
  auto* wave = character.GetComponent<HappyWave>();
  if (!wave) wave = &character.AddComponent<HappyWave>();
  wave->Wave(engine::TryLoadSprite(path));
}

}  // namespace game
