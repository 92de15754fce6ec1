/*
 * Starts and stops the audio sources of scene objects that callers name by string. Each call looks
 * the object up anew in the active scene and does nothing when the object or its source is not
 * there. Awake sets the shared instance and OnDestroy clears it, so Inst makes a new controller
 * once the old one is destroyed.
 */
#include "game/shell/SoundController.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

namespace {
engine::AudioSource* SourceOf(const std::string& name) {
  engine::GameObject* object = engine::Scenes().ActiveScene().Find(name);
  return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

SoundController& SoundController::Inst() {
  if (!instance_) {
    auto object = std::make_unique<engine::GameObject>("SoundController");
    object->AddComponent<SoundController>();
    // Joining the running scene wakes it, and waking makes it the instance.
    engine::Scenes().ActiveScene().AddRoot(std::move(object));
  }
  return *instance_;
}

void SoundController::Awake() {
  // The first controller to wake stays the instance; a later one leaves it alone, and its
  // OnDestroy does not clear it.
  if (!instance_) instance_ = this;
}

void SoundController::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void SoundController::SoundPlaying(std::string SName) {
  if (engine::AudioSource* source = SourceOf(SName); source && !source->IsPlaying()) source->Play();
}

void SoundController::SoundStop(std::string SName) {
  if (engine::AudioSource* source = SourceOf(SName); source && source->IsPlaying()) source->Stop();
}

const engine::MethodTableBase* SoundController::Methods() const {
  static const engine::MethodTable<SoundController> methods{{"SoundPlaying", &SoundController::SoundPlaying},
                                                            {"SoundStop", &SoundController::SoundStop}};
  return &methods;
}

}  // namespace game
