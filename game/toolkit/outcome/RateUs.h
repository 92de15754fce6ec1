#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The rate box takes the place of the popup's next and replay buttons, or gives it back.
void ShowRateBox(bool boxShown, engine::GameObject* rateUsBox, engine::GameObject* nextBtn,
                 engine::GameObject* replayBtn);

// The rate box on the counter desk's final popup: the player's two answers. Neither opens a
// store page; "yes" is only remembered.
class RateUs : public engine::ComponentOf<RateUs, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "RateUs";

  // Set in the scene.
  engine::GameObject* rateUsBox = nullptr;
  engine::GameObject* nextBtn = nullptr;
  engine::GameObject* replayBtn = nullptr;

  const engine::MethodTableBase* Methods() const override;

  void BtnYes();
  void BtnNo();
};

}  // namespace game
