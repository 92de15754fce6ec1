#pragma once
#include <map>
#include <set>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing, but holds its voices and clips as the mixer would, so tests can see what a
// player would hear and that everything is let go.
class SilentAudioDevice final : public AudioDevice {
 public:
  struct Voice {
    AudioClipHandle clip;
    bool loop;
    float volume;
  };

  void Stop(VoiceId voice) override { voices_.erase(voice); }
  void SetVolume(VoiceId voice, float volume) override;
  size_t VoiceCount() const override { return voices_.size(); }
  size_t LoadedClipCount() const override { return clips_.size(); }
  // The voices started and not yet stopped.
  const std::map<VoiceId, Voice>& Voices() const { return voices_; }
  // How loud a player would hear the voice now: nothing while the device is silenced or holds it.
  float HeardVolume(VoiceId voice) const;

 protected:
  VoiceId StartVoice(const AudioClipHandle& clip, bool loop, float volume) override;
  void ReleaseAll() override;

 private:
  std::map<VoiceId, Voice> voices_;
  std::set<AudioClipHandle> clips_;  // kept until shutdown, like the mixer's loaded chunks
  VoiceId nextVoice_ = kNoVoice + 1;
};

}  // namespace engine
