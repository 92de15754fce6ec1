/*
 * Flips the stored voice setting on a press and shows the matching picture. The button keeps no
 * state of its own: ShowState reads the setting back from Voice at the start and after each
 * toggle.
 */
#include "game/toolkit/voice/VoiceToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/Image.h"
#include "game/toolkit/voice/Voice.h"

namespace game {

void VoiceToggle::Start() {
  ShowState();
}

void VoiceToggle::Toggle() {
  Voice::SetOff(!Voice::IsOff());
  ShowState();
}

void VoiceToggle::ShowState() {
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->sprite = Voice::IsOff() ? voiceOff : voiceOn;
}

const engine::MethodTableBase* VoiceToggle::Methods() const {
  static const engine::MethodTable<VoiceToggle> methods{{"Toggle", &VoiceToggle::Toggle}};
  return &methods;
}

}  // namespace game
