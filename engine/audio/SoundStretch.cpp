#include "engine/audio/SoundStretch.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>

namespace engine {

namespace {

// Frames read before the stretch and after it, so that the resampler works on the file's own
// samples at both edges rather than on silence, and what it keeps back at the end of what it is
// given (some 30 ms) lies beyond the stretch: far more than its filter reaches.
constexpr int kEdgeDivisor = 8;  // 1/8 s

// Frames of a file as read, in its own format.
struct Frames {
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 0;
  int rate = 0;
  Sint64 first = 0;  // the frame of the file the bytes begin at
  std::vector<Uint8> bytes;
};

Sint64 FrameAt(float seconds, int rate) {
  return std::llround(std::max(seconds, 0.0f) * static_cast<double>(rate));
}

// The frames to read for the stretch: from a frame that is a whole number of the mixer's frames
// into the file (so the converted frames fall where the whole file's do) some way before the start,
// to a little after the end.
struct Span {
  Sint64 from = 0;
  Sint64 to = 0;
};

Span SpanOf(float start, float length, int rate, int mixRate, Sint64 total) {
  const Sint64 step = rate / std::gcd(rate, mixRate);
  const Sint64 edge = rate / kEdgeDivisor;
  const Sint64 from = std::max<Sint64>(FrameAt(start, rate) - edge, 0) / step * step;
  const Sint64 to = std::min(FrameAt(start, rate) + FrameAt(length, rate) + edge, total);
  return {std::min(from, total), std::max(to, std::min(from, total))};
}

std::optional<Frames> ReadOgg(const std::filesystem::path& file, float start, float length, int mixRate) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) return std::nullopt;
  std::optional<Frames> read;
  const vorbis_info* info = ov_info(&vorbis, -1);
  const ogg_int64_t total = ov_pcm_total(&vorbis, -1);
  if (info && info->rate > 0 && total >= 0) {
    Frames frames{AUDIO_S16SYS, info->channels, static_cast<int>(info->rate), 0, {}};
    const Span span = SpanOf(start, length, frames.rate, mixRate, total);
    frames.first = span.from;
    frames.bytes.resize(static_cast<size_t>(span.to - span.from) * frames.channels * sizeof(Sint16));
    size_t filled = 0;
    if (span.to > span.from && ov_pcm_seek(&vorbis, span.from) == 0) {
      const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
      int section = 0;
      for (long got = 1; filled < frames.bytes.size() && got > 0; filled += got > 0 ? got : 0) {
        const int room = static_cast<int>(std::min<size_t>(frames.bytes.size() - filled, 1 << 16));
        got = ov_read(&vorbis, reinterpret_cast<char*>(frames.bytes.data() + filled), room, bigEndian, 2, 1, &section);
      }
    }
    frames.bytes.resize(filled);
    read = std::move(frames);
  }
  ov_clear(&vorbis);
  return read;
}

std::optional<Frames> ReadWav(const std::filesystem::path& file, float start, float length, int mixRate) {
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &samples, &size)) return std::nullopt;
  const Sint64 frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  const Span span = SpanOf(start, length, spec.freq, mixRate, frameBytes > 0 ? size / frameBytes : 0);
  Frames frames{spec.format, spec.channels, spec.freq, span.from, {}};
  frames.bytes.assign(samples + span.from * frameBytes, samples + span.to * frameBytes);
  SDL_FreeWAV(samples);
  return frames;
}

// The frames in the mixer's format, cut to the stretch.
std::vector<Uint8> Convert(const Frames& frames, float start, float length, const MixFormat& to) {
  SDL_AudioStream* stream =
      SDL_NewAudioStream(frames.format, frames.channels, frames.rate, to.format, to.channels, to.rate);
  if (!stream) return {};
  std::vector<Uint8> out;
  if (SDL_AudioStreamPut(stream, frames.bytes.data(), static_cast<int>(frames.bytes.size())) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    out.resize(SDL_AudioStreamAvailable(stream));
    out.resize(std::max(SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size())), 0));
  }
  SDL_FreeAudioStream(stream);
  const size_t frameBytes = SDL_AUDIO_BITSIZE(to.format) / 8 * to.channels;
  const Sint64 skipped = FrameAt(start, to.rate) - frames.first * to.rate / frames.rate;
  const size_t first = std::min(static_cast<size_t>(std::max<Sint64>(skipped, 0)) * frameBytes, out.size());
  const size_t count = std::min(static_cast<size_t>(FrameAt(length, to.rate)) * frameBytes, out.size() - first);
  std::memmove(out.data(), out.data() + first, count);
  out.resize(count);
  return out;
}

}  // namespace

std::vector<Uint8> DecodeStretch(const std::filesystem::path& file, float start, float length, const MixFormat& to) {
  std::optional<Frames> frames =
      file.extension() == ".ogg" ? ReadOgg(file, start, length, to.rate) : ReadWav(file, start, length, to.rate);
  if (!frames || frames->rate <= 0 || frames->channels <= 0) return {};
  return Convert(*frames, start, length, to);
}

}  // namespace engine
