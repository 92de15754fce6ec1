/*
 * Measures how long a sound plays and keeps one shared clip per name. LoadAudioClip looks in a
 * cache first; on a miss it finds the file and passes it to LoadAudioClipFile, which takes the
 * length from the Ogg stream or from a walk over the WAV chunks, keeping no samples. A failure
 * found here is thrown as SceneError before anything is cached, so a later call for that name
 * tries again.
 */
#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneError.h"

namespace engine {

namespace {

struct WavFormat {
  uint32_t sampleRate = 0;
  uint16_t blockAlign = 0;  // bytes of one sample frame, all channels
};

// Starts at the last byte, the most significant: 44 AC 00 00 gives 0x0000AC44, or 44100.
uint32_t LittleEndian(const unsigned char* bytes, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// Walks the RIFF chunks: "fmt " gives the frame size and rate, "data" the number of bytes.
class WavReader {
 public:
  explicit WavReader(const std::filesystem::path& file) : file_(file), in_(file, std::ios::binary) {
    std::error_code error;
    size_ = std::filesystem::file_size(file, error);
    if (!in_ || error) Fail("cannot open the file");
  }

  float Length() {
    unsigned char header[12];
    if (!ReadAt(0, header, sizeof header) || !Tagged(header, "RIFF") || !Tagged(header + 8, "WAVE"))
      Fail("not a WAV file");
    for (uint64_t at = 12; at + 8 <= size_;) {
      unsigned char chunk[8];
      if (!ReadAt(at, chunk, sizeof chunk)) Fail("truncated (the file changed while it was read)");
      // Held in 64 bits, so a chunk size near 4 GiB cannot wrap the sum and slip past the check
      // below.
      uint64_t body = at + 8, bytes = LittleEndian(chunk + 4, 4);
      if (body + bytes > size_) Fail("truncated (a chunk runs past the end of the file)");
      if (Tagged(chunk, "fmt ")) format_ = ReadFormat(body, bytes);
      // Ends the walk at the first data chunk, so fmt has to come before it; later chunks are
      // never looked at.
      if (Tagged(chunk, "data")) return DataLength(bytes);
      at = body + bytes + (bytes & 1);  // chunks are padded to an even size
    }
    Fail(format_ ? "no data chunk" : "no fmt chunk");
  }

 private:
  WavFormat ReadFormat(uint64_t at, uint64_t bytes) {
    unsigned char fmt[16];
    if (bytes < sizeof fmt || !ReadAt(at, fmt, sizeof fmt)) Fail("fmt chunk too short");
    // Both values become divisors in DataLength, which is why a zero in either is refused here.
    WavFormat format{LittleEndian(fmt + 4, 4), static_cast<uint16_t>(LittleEndian(fmt + 12, 2))};
    if (format.sampleRate == 0 || format.blockAlign == 0) Fail("fmt chunk without a sample rate or frame size");
    return format;
  }

  float DataLength(uint64_t bytes) const {
    if (!format_) Fail("data chunk before the fmt chunk");
    // Whole division drops a partial last frame. With 4-byte frames at 44100 Hz, 176400 bytes are
    // 44100 frames, so 1 second.
    uint64_t frames = bytes / format_->blockAlign;
    return static_cast<float>(static_cast<double>(frames) / format_->sampleRate);
  }

  bool ReadAt(uint64_t at, unsigned char* out, size_t count) {
    in_.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count)));
  }

  static bool Tagged(const unsigned char* bytes, const char (&tag)[5]) {
    return std::equal(tag, tag + 4, reinterpret_cast<const char*>(bytes));
  }

  [[noreturn]] void Fail(const std::string& what) const { throw SceneError(file_.string() + ": " + what); }

  std::filesystem::path file_;
  std::ifstream in_;
  uint64_t size_ = 0;
  std::optional<WavFormat> format_;
};

// std::less<> lets find take a string_view without building a string first.
std::map<std::string, AudioClipHandle, std::less<>>& Cache() {
  static std::map<std::string, AudioClipHandle, std::less<>> cache;
  return cache;
}

// The exact number of samples over the rate, as the WAV header gives it: the same sound has the
// same length in either format.
float OggLength(const std::filesystem::path& file) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) throw SceneError(file.string() + ": not an Ogg Vorbis file");
  // Link -1 asks for the total over the whole file; the result is negative when the stream cannot
  // be sought.
  ogg_int64_t samples = ov_pcm_total(&vorbis, -1);
  const vorbis_info* info = ov_info(&vorbis, -1);
  long rate = info ? info->rate : 0;
  ov_clear(&vorbis);
  if (samples < 0 || rate <= 0) throw SceneError(file.string() + ": the length of the sound cannot be read");
  return static_cast<float>(static_cast<double>(samples) / rate);
}

}  // namespace

AudioClipHandle LoadAudioClipFile(std::string name, const std::filesystem::path& file) {
  float length = file.extension() == ".ogg" ? OggLength(file) : WavReader(file).Length();
  return std::make_shared<const AudioClip>(std::move(name), file, length);
}

AudioClipHandle LoadAudioClip(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto file = GameAssetPaths().FindSound(name);
  if (!file) throw SceneError("missing sound \"" + std::string(name) + "\" (no .wav or .ogg under sounds/)");
  try {
    AudioClipHandle clip = LoadAudioClipFile(std::string(name), *file);
    cache.emplace(std::string(name), clip);
    return clip;
  } catch (const SceneError& e) {
    // The inner message tells what went wrong with the file; this adds the name the caller asked
    // for.
    throw SceneError("sound \"" + std::string(name) + "\": " + e.what());
  }
}

}  // namespace engine
