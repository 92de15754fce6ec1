/*
 * Plays voices through SDL_mixer in two ways: one long looping clip at a time is streamed as
 * music, and everything else plays as decoded samples on a mixer channel. Both kinds draw their
 * ids from one counter, so stopping a voice or changing its volume tries the music voice first and
 * then searches the channels. Chunks of whole files are kept until everything is released, while
 * parts of files sit in a list ordered by last play and are trimmed by size.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/SoundStretch.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Channels are added this many at a time: with 32 busy, the next sound grows the mixer to 64.
constexpr int kChannelStep = 32;

// Clamps before scaling to the mixer's 0 to 128, so 0.3 gives 38 (38.4 rounded) and 1.5 gives 128.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudioDevice::MixerAudioDevice() {
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    throw std::runtime_error(std::string("cannot open audio: ") + Mix_GetError());
  // Sized by what the mixer really allocated, since an index here is a channel number.
  channelVoices_.assign(Mix_AllocateChannels(kChannelStep), kNoVoice);
}

MixerAudioDevice::~MixerAudioDevice() {
  // Has to happen here: once the base destructor runs, this class's ReleaseAll can no longer be
  // reached.
  Shutdown();
}

VoiceId MixerAudioDevice::StartVoice(const AudioClipHandle& clip, bool loop, float volume) {
  if (Streams(clip, loop)) return StartMusic(clip, volume);
  Mix_Chunk* chunk = clip->IsPartOfFile() ? PartChunkFor(clip) : ChunkFor(clip);
  int channel = chunk ? FreeChannel() : -1;
  if (channel < 0) return kNoVoice;
  // The volume is set before the channel starts, so no buffer goes out at the previous voice's volume.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("cannot play sound \"" + clip->Name() + "\": " + Mix_GetError());
    return kNoVoice;
  }
  // An earlier pause only reached the channels playing then, so a voice started during it is held
  // here.
  if (IsPaused()) Mix_Pause(channel);
  // The id stays on the channel after its sound ends, until Stop or the next voice there replaces
  // it.
  channelVoices_[channel] = nextVoice_;
  return nextVoice_++;
}

// The mixer has a single music stream, so a second long loop is decoded to a chunk and takes a
// channel instead.
bool MixerAudioDevice::Streams(const AudioClipHandle& clip, bool loop) const {
  return loop && clip->Length() >= kStreamedSeconds && !clip->IsPartOfFile() && musicVoice_ == kNoVoice;
}

VoiceId MixerAudioDevice::StartMusic(const AudioClipHandle& clip, float volume) {
  // Replaying the same clip reuses the open music. A failed load leaves musicClip_ null, so the
  // next try opens the file again.
  if (musicClip_ != clip) {
    Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(clip->File().c_str());
    musicClip_ = music_ ? clip : nullptr;
    if (!music_) {
      Log::Error(clip->File().string() + ": cannot open the sound: " + Mix_GetError());
      return kNoVoice;
    }
  }
  musicVolume_ = MixVolume(volume);
  ApplyMusicVolume();
  if (Mix_PlayMusic(music_, -1) != 0) {
    Log::Error("cannot play sound \"" + clip->Name() + "\": " + Mix_GetError());
    return kNoVoice;
  }
  if (IsPaused()) Mix_PauseMusic();
  musicVoice_ = nextVoice_;
  return nextVoice_++;
}

// The mixer's master volume leaves music alone, so silence reaches it here.
void MixerAudioDevice::ApplyMusicVolume() {
  Mix_VolumeMusic(IsSilent() ? 0 : musicVolume_);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClipHandle& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Decode(clip->File());
  // A failed decode is not remembered, so the next play tries the file again.
  if (chunk) chunks_.emplace(clip, chunk);
  return chunk;
}

Mix_Chunk* MixerAudioDevice::Decode(const std::filesystem::path& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) Log::Error(file.string() + ": cannot decode the sound: " + Mix_GetError());
  return chunk;
}

Mix_Chunk* MixerAudioDevice::PartChunkFor(const AudioClipHandle& clip) {
  auto it = std::find_if(parts_.begin(), parts_.end(), [&clip](const Part& part) { return part.clip == clip; });
  if (it != parts_.end()) {
    // Moves the part to the end without copying it, which keeps the list in order of last play.
    parts_.splice(parts_.end(), parts_, it);
    return parts_.back().chunk;
  }
  Mix_Chunk* chunk = DecodePart(clip);
  LetGoOfOldParts();
  return chunk;
}

Mix_Chunk* MixerAudioDevice::DecodePart(const AudioClipHandle& clip) {
  MixFormat to;
  if (Mix_QuerySpec(&to.rate, &to.format, &to.channels) == 0) return nullptr;
  std::vector<uint8_t> samples = DecodeStretch(clip->File(), clip->Start(), clip->Length(), to);
  // The chunk points into these samples rather than copying them, and they are played as they are,
  // hence the decoding to the device's own format.
  Mix_Chunk* chunk = samples.empty() ? nullptr : Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
  if (!chunk) {
    Log::Error(clip->File().string() + ": cannot decode the sound \"" + clip->Name() + "\"");
    return nullptr;
  }
  // Moving the vector keeps its buffer in place, so the chunk's pointer stays good.
  parts_.push_back(Part{clip, std::move(samples), chunk});
  return chunk;
}

// The parts played longest ago go first, down to what is kept; the newest, about to play, and any
// still playing (a held channel counts as playing) stay.
void MixerAudioDevice::LetGoOfOldParts() {
  size_t held = 0;
  for (const Part& part : parts_) held += part.samples.size();
  // With parts A, B and C over the limit and A still playing, A is skipped, B goes and C stays,
  // even if the total is then still too large.
  for (auto it = parts_.begin(); held > kKeptPartBytes && std::next(it) != parts_.end();) {
    if (IsPlaying(it->chunk)) {
      ++it;
      continue;
    }
    held -= it->samples.size();
    Mix_FreeChunk(it->chunk);  // the chunk only: the samples go with the part
    it = parts_.erase(it);
  }
}

// A channel remembers its last chunk after it ends, so Mix_Playing has to be asked as well.
bool MixerAudioDevice::IsPlaying(const Mix_Chunk* chunk) const {
  for (int channel = 0; channel < static_cast<int>(channelVoices_.size()); ++channel)
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
  return false;
}

int MixerAudioDevice::FreeChannel() {
  // A paused channel counts as playing, so it is never handed to another voice.
  int count = static_cast<int>(channelVoices_.size());
  for (int channel = 0; channel < count; ++channel)
    if (!Mix_Playing(channel)) return channel;
  int grown = Mix_AllocateChannels(count + kChannelStep);
  channelVoices_.resize(grown, kNoVoice);
  // The first new channel has the old count as its index; -1 when the mixer gave no more.
  return grown > count ? count : -1;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
  auto it = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
  return it == channelVoices_.end() ? -1 : static_cast<int>(it - channelVoices_.begin());
}

void MixerAudioDevice::Stop(VoiceId voice) {
  // Without music musicVoice_ is itself kNoVoice, so that id must be ruled out before comparing.
  if (voice != kNoVoice && voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = kNoVoice;
    return;
  }
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoices_[channel] = kNoVoice;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (voice != kNoVoice && voice == musicVoice_) {
    musicVolume_ = MixVolume(volume);
    return ApplyMusicVolume();
  }
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

size_t MixerAudioDevice::VoiceCount() const {
  return channelVoices_.size() - std::count(channelVoices_.begin(), channelVoices_.end(), kNoVoice) +
         (musicVoice_ != kNoVoice ? 1 : 0);
}

// ApplyMusicVolume asks IsSilent() and not the argument, so the flags must have changed before
// this call.
void MixerAudioDevice::ApplyMuted(bool muted) {
  Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
  ApplyMusicVolume();
}

void MixerAudioDevice::ApplyPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

// Playback is halted before its data is freed, and each part's chunk goes before the samples it
// points into. The mixer is closed last, after all that belongs to it.
void MixerAudioDevice::ReleaseAll() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
  musicClip_ = nullptr;
  musicVoice_ = kNoVoice;
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  for (Part& part : parts_) Mix_FreeChunk(part.chunk);
  parts_.clear();
  channelVoices_.clear();
  Mix_CloseAudio();
}

}  // namespace engine
