/*
 * The stored flag is the one source of truth: each step reads it afresh instead of keeping a copy
 * in the object. Toggle must write it first, because applying it to the audio device and choosing
 * the picture both read it back.
 */
#include "game/toolkit/SoundToggle.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/Image.h"
#include "game/shell/SettingKeys.h"

namespace game {

bool SoundToggle::IsSoundOff() {
  return ReadSetting(keys::kSoundOff) == 1;
}

void SoundToggle::ApplyStoredChoice() {
  engine::Audio().SetSoundOff(IsSoundOff());
}

void SoundToggle::Start() {
  ShowState();
}

void SoundToggle::Toggle() {
  WriteSetting(keys::kSoundOff, IsSoundOff() ? 0 : 1);
  ApplyStoredChoice();
  ShowState();
}

void SoundToggle::ShowState() {
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->sprite = IsSoundOff() ? soundOff : soundOn;
}

const engine::MethodTableBase* SoundToggle::Methods() const {
  static const engine::MethodTable<SoundToggle> methods{{"Toggle", &SoundToggle::Toggle}};
  return &methods;
}

}  // namespace game
