#pragma once
#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

namespace game {

// A company-logo splash: plays the logo's animation and opens the level grid 2.5 s later.
class SplashScript : public engine::ComponentOf<SplashScript, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "SplashScript";

  engine::GameObject* companyLogo = nullptr;  // carries the animation

  void Start() override;

 private:
  engine::Routine LoadLevelSelection();
};

}  // namespace game
