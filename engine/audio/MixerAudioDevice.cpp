#include "engine/audio/MixerAudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr int kChannelStep = 32;

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudioDevice::MixerAudioDevice() {
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    throw std::runtime_error(std::string("cannot open audio: ") + Mix_GetError());
  channelVoices_.assign(Mix_AllocateChannels(kChannelStep), kNoVoice);
}

MixerAudioDevice::~MixerAudioDevice() {
  Shutdown();
}

VoiceId MixerAudioDevice::StartVoice(const AudioClipHandle& clip, bool loop, float volume) {
  Mix_Chunk* chunk = ChunkFor(clip);
  int channel = chunk ? FreeChannel() : -1;
  if (channel < 0) return kNoVoice;
  // The volume is set before the channel starts, so no buffer goes out at the previous voice's volume.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("cannot play sound \"" + clip->Name() + "\": " + Mix_GetError());
    return kNoVoice;
  }
  if (IsPaused()) Mix_Pause(channel);
  channelVoices_[channel] = nextVoice_;
  return nextVoice_++;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClipHandle& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = clip->IsPartOfFile() ? PartOf(*clip) : Decode(clip->File());
  if (chunk) chunks_.emplace(clip, chunk);
  return chunk;
}

Mix_Chunk* MixerAudioDevice::Decode(const std::filesystem::path& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) Log::Error(file.string() + ": cannot decode the sound: " + Mix_GetError());
  return chunk;
}

// The part's chunk borrows the whole file's samples (in the mixer's own format once decoded), so
// a part costs no copy.
Mix_Chunk* MixerAudioDevice::PartOf(const AudioClip& clip) {
  auto [it, added] = wholeFiles_.try_emplace(clip.File(), nullptr);
  if (added) it->second = Decode(clip.File());
  Mix_Chunk* whole = it->second;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!whole || Mix_QuerySpec(&rate, &format, &channels) == 0) return nullptr;
  const auto frame = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  const auto frames = [rate](float seconds) {
    return static_cast<Uint32>(std::lround(std::max(seconds, 0.0f) * rate));
  };
  const Uint32 first = std::min(frames(clip.Start()) * frame, whole->alen);
  const Uint32 count = std::min(frames(clip.Length()) * frame, whole->alen - first);
  return Mix_QuickLoad_RAW(whole->abuf + first, count);
}

int MixerAudioDevice::FreeChannel() {
  // A paused channel counts as playing, so it is never handed to another voice.
  int count = static_cast<int>(channelVoices_.size());
  for (int channel = 0; channel < count; ++channel)
    if (!Mix_Playing(channel)) return channel;
  int grown = Mix_AllocateChannels(count + kChannelStep);
  channelVoices_.resize(grown, kNoVoice);
  return grown > count ? count : -1;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
  auto it = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
  return it == channelVoices_.end() ? -1 : static_cast<int>(it - channelVoices_.begin());
}

void MixerAudioDevice::Stop(VoiceId voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoices_[channel] = kNoVoice;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

size_t MixerAudioDevice::VoiceCount() const {
  return channelVoices_.size() - std::count(channelVoices_.begin(), channelVoices_.end(), kNoVoice);
}

void MixerAudioDevice::ApplyMuted(bool muted) {
  Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

void MixerAudioDevice::ApplyPaused(bool paused) {
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void MixerAudioDevice::ReleaseAll() {
  Mix_HaltChannel(-1);
  // Parts first: they point into the whole files' samples (freeing a part leaves those alone).
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  for (auto& [file, chunk] : wholeFiles_)
    if (chunk) Mix_FreeChunk(chunk);
  wholeFiles_.clear();
  channelVoices_.clear();
  Mix_CloseAudio();
}

}  // namespace engine
