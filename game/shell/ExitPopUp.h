#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace game {

// The main menu's "leave the game?" dialog: the back key opens it once the privacy policy has been
// accepted; "No" brings the menu back, "Yes" quits.
class ExitPopUp : public engine::ComponentOf<ExitPopUp, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ExitPopUp";

  engine::GameObject* ExitPopBg = nullptr;       // the dialog panel; shown while the dialog is open
  engine::GameObject* blackTexture = nullptr;    // the dimming layer behind it
  engine::GameObject* playOfMainPage = nullptr;  // hidden while the dialog is open; may be unset
  engine::Button* privacyBtnCheck = nullptr;     // not pressable while the dialog is open
  engine::AudioSource* buttonAudioSource = nullptr;
  engine::AudioClipHandle buttonClickSound;

  bool IsOpen() const;

  void Start() override;
  void Update() override;
  const engine::MethodTableBase* Methods() const override;

  void YesButton();
  void NoButton();

 private:
  void Open();
  void Click();
};

}  // namespace game
