#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The level selection: a press on an unlocked level button shows the loading panel, grows its bar,
// asks for an interstitial near the end and opens the level's station.
class SelectionS : public engine::ComponentOf<SelectionS, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "SelectionS";

  // The level chosen last; the stations and the unlock step read it.
  static inline int32_t MyBtnNumber = 0;

  bool isOk = false;                   // the loading bar is growing
  engine::GameObject* Fill = nullptr;  // the loading panel, where the camera goes
  bool ad = false;                     // this bar's interstitial has been asked for
  // Canvases stay on screen wherever the camera looks, so the grid is put away for the panel.
  engine::GameObject* Grid = nullptr;

  void Start() override;
  void Update() override;
  const engine::MethodTableBase* Methods() const override;

  void Levels(int levelNumber);
  void BackToMenu();

 private:
  void GrowBar(engine::SpriteRenderer& bar);
};

}  // namespace game
