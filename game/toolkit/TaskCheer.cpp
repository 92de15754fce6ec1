/*
 * Plays a random burst with two random sounds, optionally after moving the anchor. The public
 * calls differ only in whether they place the anchor first and whether they pass a sorting order.
 */
#include "game/toolkit/TaskCheer.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "game/toolkit/NamedObjects.h"

namespace game {

namespace {
void PlayCheer(std::optional<int> sortingOrder) {
  engine::Random& random = engine::GameRandom();
  int burst = random.RangeInclusive(1, 14);
  int front = random.RangeInclusive(1, 7);
  int task = random.RangeInclusive(1, 11);
  // A burst that is not found, or has no particle system, is skipped and the sounds still play.
  if (engine::GameObject* particles = FindNamed("TaskP" + std::to_string(burst)))
    if (auto* system = particles->GetComponent<engine::ParticleSystem>()) {
      // Set before Play; without a value the system keeps the order it already has.
      if (sortingOrder) system->sortingOrder = *sortingOrder;
      system->Play();
    }
  PlaySoundOf("Front" + std::to_string(front));
  PlaySoundOf("Task" + std::to_string(task));
}

void PlaceCheer(float x, float y) {
  if (engine::GameObject* anchor = FindNamed("TaskParit")) anchor->transform.localPosition = {x, y, 0};
}
}  // namespace

void PlayTaskCheer() {
  PlayCheer(std::nullopt);
}

void PlayTaskCheerAt(float x, float y) {
  PlaceCheer(x, y);
  PlayCheer(std::nullopt);
}

void PlayTaskCheerBehind(float x, float y, int sortingOrder) {
  PlaceCheer(x, y);
  PlayCheer(sortingOrder);
}

}  // namespace game
