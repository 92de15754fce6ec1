/*
 * Models the mixer with plain containers: a voice stays until Stop, even past its clip's length,
 * and its clip stays until ReleaseAll.
 */
#include "engine/audio/SilentAudioDevice.h"

namespace engine {

void SilentAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float SilentAudioDevice::HeardVolume(VoiceId voice) const {
  auto it = voices_.find(voice);
  // The stored volume is untouched, so a voice at 0.8 reads 0 while muted and 0.8 afterwards.
  return it == voices_.end() || IsSilent() || IsPaused() ? 0.0f : it->second.volume;
}

VoiceId SilentAudioDevice::StartVoice(const AudioClipHandle& clip, bool loop, float volume) {
  clips_.insert(clip);
  voices_.emplace(nextVoice_, Voice{clip, loop, volume});
  return nextVoice_++;
}

void SilentAudioDevice::ReleaseAll() {
  voices_.clear();
  clips_.clear();
}

}  // namespace engine
