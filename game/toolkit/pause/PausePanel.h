#pragma once
#include "engine/core/Behaviour.h"
#include "game/toolkit/pause/GameHold.h"

namespace game {

// Every station's way out: a corner button (or the back key) opens a panel that holds the game
// still (the clock stopped, the sounds held, the station's own taps and keys off, the banners
// away) with continue, back to the level grid, and the sound switch. The panel changes no
// progress: leaving through it pays nothing and unlocks nothing.
class PausePanel : public engine::ComponentOf<PausePanel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "PausePanel";

  // Set in the prefab; the button (prefabs/PauseButton) each station places clear of its own HUD.
  engine::GameObject* pauseBtn = nullptr;
  engine::GameObject* panel = nullptr;  // the dimming layer with the panel on it

  bool IsOpen() const;

  void Update() override;
  const engine::MethodTableBase* Methods() const override;

  void Open();
  void Continue();
  void BackToGrid();

 private:
  GameHold hold_;
};

}  // namespace game
