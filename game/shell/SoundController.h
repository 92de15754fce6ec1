#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// What scene buttons call to start or stop the audio source of a named scene object.
class SoundController : public engine::ComponentOf<SoundController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "SoundController";

  // The scene's controller; a bare one is added to the running scene when it has none.
  static SoundController& Inst();

  void Awake() override;
  void OnDestroy() override;
  const engine::MethodTableBase* Methods() const override;

  // Starts the source unless it is already playing.
  void SoundPlaying(std::string SName);
  void SoundStop(std::string SName);

 private:
  static inline SoundController* instance_ = nullptr;
};

}  // namespace game
