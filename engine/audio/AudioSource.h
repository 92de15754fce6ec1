#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays its clip, and one-shots beside it, on the audio device. Whether it is playing is measured
// on the game's unscaled clock, so a headless run sees what a player would hear.
class AudioSource : public ComponentOf<AudioSource, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "AudioSource";

  AudioClipHandle clip;
  bool loop = false;
  bool playOnAwake = true;
  float volume = 1;  // 0 to 1
  bool mute = false;

  // Starts the clip from its beginning, also when it is already playing.
  void Play();
  void Stop();
  // True for the clip's length after Play (for ever when looping), until Stop.
  bool IsPlaying() const;
  // Plays a clip once over whatever is playing; it ends by itself and leaves IsPlaying alone.
  void PlayOneShot(const AudioClipHandle& oneShot);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  const MethodTableBase* Methods() const override;

 private:
  struct Voice {
    VoiceId id;
    float endsAt;  // unscaled game time
  };
  // What this source sounds; a copy of the component (an instantiated object) starts silent.
  struct Playback {
    Playback() = default;
    Playback(const Playback&) {}
    Playback& operator=(const Playback&) = delete;
    std::optional<Voice> own;
    std::vector<Voice> oneShots;
    float loudness = -1;  // what the voices were last given
    bool awoken = false;
  };

  bool CanSound() const;
  float Loudness() const;
  Voice StartVoice(const AudioClipHandle& sound, bool looping) const;
  void StopOneShots();
  void ReleaseEnded();
  void ApplyLoudness();

  Playback playback_;
};

}  // namespace engine
