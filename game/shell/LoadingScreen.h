#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {
class Slider;
}

namespace game {

// The pause between the main menu and the grid, and between the lobby and the counter desk: fills
// its bar in about 300 frames, asks for an interstitial near the end unless the menu's Play sent
// the player here, then opens `loadlevelindex`.
class LoadingScreen : public engine::ComponentOf<LoadingScreen, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "LoadingScreen";

  // The device reported a network connection when this screen last started.
  static inline bool check_which_is_loading = false;
  // The build index to open when the bar is full.
  static inline int32_t loadlevelindex = 0;
  // This pass came from the main menu's Play: no interstitial, the plain caption.
  static inline bool stop_ads_at_play = false;

  engine::Slider* bar = nullptr;
  engine::GameObject* loadingtext = nullptr;
  engine::GameObject* adsloadingtext = nullptr;
  bool AdShown = false;

  void Start() override;
  void Update() override;
};

}  // namespace game
