#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound through SDL_mixer. A clip is decoded the first time it plays and kept until shutdown. A
// part of a file (one line of the voice's long file) is decoded alone the first time it plays, and
// the parts played last are kept up to kKeptPartBytes, so a line said again costs nothing while
// the whole file is never held. A long looping sound (the music) is read from its file as it plays,
// one at a time: mixed as a chunk of the same volume, it would hold every second of it decoded.
// Mixer channels are added when all of them are busy.
class MixerAudioDevice final : public AudioDevice {
 public:
  // Opens the output (SDL's audio subsystem must be initialised); throws std::runtime_error with
  // the mixer's reason when it cannot.
  MixerAudioDevice();
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  // Some six seconds of sound at the mixer's 44.1 kHz stereo: the last few lines of the voice.
  static constexpr size_t kKeptPartBytes = size_t{1} << 20;
  // From this length on a looping sound is streamed.
  static constexpr float kStreamedSeconds = 4;
  ~MixerAudioDevice() override;

  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  size_t VoiceCount() const override;
  size_t LoadedClipCount() const override { return chunks_.size() + parts_.size() + (music_ ? 1 : 0); }

 protected:
  VoiceId StartVoice(const AudioClipHandle& clip, bool loop, float volume) override;
  void ApplyMuted(bool muted) override;
  void ApplyPaused(bool paused) override;
  void ReleaseAll() override;

 private:
  Mix_Chunk* ChunkFor(const AudioClipHandle& clip);
  Mix_Chunk* Decode(const std::filesystem::path& file);
  Mix_Chunk* PartChunkFor(const AudioClipHandle& clip);
  Mix_Chunk* DecodePart(const AudioClipHandle& clip);
  void LetGoOfOldParts();
  bool IsPlaying(const Mix_Chunk* chunk) const;
  bool Streams(const AudioClipHandle& clip, bool loop) const;
  VoiceId StartMusic(const AudioClipHandle& clip, float volume);
  void ApplyMusicVolume();
  int FreeChannel();
  int ChannelOf(VoiceId voice) const;

  // A part of a file with its own samples; its chunk only points at them.
  struct Part {
    AudioClipHandle clip;
    std::vector<uint8_t> samples;
    Mix_Chunk* chunk = nullptr;
  };

  std::map<AudioClipHandle, Mix_Chunk*> chunks_;
  std::list<Part> parts_;               // the one played longest ago first
  std::vector<VoiceId> channelVoices_;  // per mixer channel, the voice it was last given
  Mix_Music* music_ = nullptr;          // the streamed sound last played, until another is
  AudioClipHandle musicClip_;
  VoiceId musicVoice_ = kNoVoice;  // while it plays
  int musicVolume_ = 0;
  VoiceId nextVoice_ = kNoVoice + 1;
};

}  // namespace engine
