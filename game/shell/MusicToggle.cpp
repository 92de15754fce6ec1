/*
 * Keeps the choice in the stored setting alone: Toggle flips it and stops or starts the sound
 * named by SName, and ShowState picks the picture from it.
 */
#include "game/shell/MusicToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/shell/SettingKeys.h"
#include "game/shell/SoundController.h"

namespace game {

bool MusicToggle::IsMusicOff() {
  // Only a stored 1 means off; other values count as on.
  return ReadSetting(keys::kMusicOff) == 1;
}

void MusicToggle::Start() {
  ShowState();
}

void MusicToggle::Toggle() {
  bool off = !IsMusicOff();
  // Must come before ShowState, which reads the setting again.
  WriteSetting(keys::kMusicOff, off ? 1 : 0);
  if (off)
    SoundController::Inst().SoundStop(SName);
  else
    SoundController::Inst().SoundPlaying(SName);
  ShowState();
}

void MusicToggle::ShowState() {
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->sprite = IsMusicOff() ? soundOff : soundOn;
}

const engine::MethodTableBase* MusicToggle::Methods() const {
  static const engine::MethodTable<MusicToggle> methods{{"Toggle", &MusicToggle::Toggle}};
  return &methods;
}

}  // namespace game
