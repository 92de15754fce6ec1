#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Keeps one background-music object for the whole run: the first to wake survives every scene
// change, and the copy each later main menu brings removes itself, so the tune is never doubled.
class BgSoundController : public engine::ComponentOf<BgSoundController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "BgSoundController";

  static inline BgSoundController* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
