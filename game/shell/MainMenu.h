#pragma once
#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"
#include "game/toolkit/MotionKit.h"

namespace engine {
class Button;
}

namespace game {

class ExitPopUp;

// The start scene: the title drops in, then the play button breathes and leads through the loading
// screen to the level grid; a privacy panel opens from its own button.
class MainMenu : public engine::ComponentOf<MainMenu, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "MainMenu";

  engine::Button* privacyBtnCheck = nullptr;    // opens the privacy panel
  engine::GameObject* privacypolicy = nullptr;  // the privacy panel
  ExitPopUp* exitdialog = nullptr;              // switched off while the privacy panel is open

  void Start() override;
  void Update() override;
  const engine::MethodTableBase* Methods() const override;

  void RateBtnM();
  void Play();
  void Rate();
  void privacyBtn();
  void okBtn();
  void CallBannre_Custum();
  void ShowBannerCustum();

 private:
  engine::Routine LoadLevelSelection();
  void ShowPrivacyPanel(bool shown);

  MotionKit motion_;
};

}  // namespace game
