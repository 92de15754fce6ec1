#pragma once
#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer. A clip is decoded the first time it plays and kept until shutdown;
// mixer channels are added when all of them are busy.
class MixerAudioDevice final : public AudioDevice {
 public:
  // Opens the output (SDL's audio subsystem must be initialised); throws std::runtime_error with
  // the mixer's reason when it cannot.
  MixerAudioDevice();
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  ~MixerAudioDevice() override;

  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  size_t VoiceCount() const override;
  size_t LoadedClipCount() const override { return chunks_.size(); }

 protected:
  VoiceId StartVoice(const AudioClipHandle& clip, bool loop, float volume) override;
  void ApplyMuted(bool muted) override;
  void ApplyPaused(bool paused) override;
  void ReleaseAll() override;

 private:
  Mix_Chunk* ChunkFor(const AudioClipHandle& clip);
  Mix_Chunk* Decode(const std::filesystem::path& file);
  Mix_Chunk* PartOf(const AudioClip& clip);
  int FreeChannel();
  int ChannelOf(VoiceId voice) const;

  std::map<AudioClipHandle, Mix_Chunk*> chunks_;
  // Files whose parts are clips, decoded whole once; their clips' chunks point into them.
  std::map<std::filesystem::path, Mix_Chunk*> wholeFiles_;
  std::vector<VoiceId> channelVoices_;  // per mixer channel, the voice it was last given
  VoiceId nextVoice_ = kNoVoice + 1;
};

}  // namespace engine
