#pragma once
#include <SDL_audio.h>

#include <filesystem>
#include <vector>

namespace engine {

// The format the mixer plays in.
struct MixFormat {
  int rate = 0;
  SDL_AudioFormat format = 0;
  int channels = 0;
};

// The samples of `length` seconds of a WAV or Ogg Vorbis file from `start` seconds in, converted to
// the mixer's format: the same samples, within rounding, as that stretch of the whole file decoded
// and converted, for a fraction of its memory (a long file of short lines is never held whole).
// Shorter where the file ends sooner; empty when it cannot be read.
std::vector<Uint8> DecodeStretch(const std::filesystem::path& file, float start, float length, const MixFormat& to);

}  // namespace engine
