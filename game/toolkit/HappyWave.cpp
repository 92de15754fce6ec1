/*
 * Swaps a customer's sprite for its waving picture and puts the old one back after a pause.
 * WaveHappily works out the waving picture's path from the one on show, adds the component on
 * first use and hands the loaded sprite to Wave, which restarts the restoring routine.
 */
#include "game/toolkit/HappyWave.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kWaveSeconds = 1.6f;
constexpr std::string_view kHappy = "Happy Pose/";
// The customer pictures that have a waving one: seated ("Sit" + n) and standing ("Stand" + n).
constexpr std::array<std::string_view, 2> kRestingPoses{"Sitting Pose/", "Front Pose/"};
}  // namespace

void HappyWave::Wave(engine::SpriteHandle happy) {
  auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!sprite || !happy) return;
  // A second wave midway must not save the waving picture as the resting one, or the customer
  // would never sit back.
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
  // "Sitting Pose/Sit3" becomes "Happy Pose/Sit3"; a path already in the happy folder is used
  // unchanged, which prolongs the wave.
  if (path.find(kHappy) == std::string::npos) {
    const auto pose = std::find_if(kRestingPoses.begin(), kRestingPoses.end(),
                                   [&path](std::string_view p) { return path.find(p) != std::string::npos; });
    if (pose == kRestingPoses.end()) return;  // not a customer
    path.replace(path.find(*pose), pose->size(), kHappy);
  }
  auto* wave = character.GetComponent<HappyWave>();
  if (!wave) wave = &character.AddComponent<HappyWave>();
  wave->Wave(engine::TryLoadSprite(path));
}

}  // namespace game
