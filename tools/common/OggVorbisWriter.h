#pragma once
// Mono Ogg Vorbis files from samples, for the tools that make the game's sounds.
#include <filesystem>
#include <vector>

namespace oggwriter {

// Writes the samples (-1 to 1, clamped) as one mono stream at `rate` Hz and the encoder's
// variable-bitrate `quality` (-0.1 to 1). The last page's granule position keeps the exact number
// of samples, so the game reads the same length as it would from the samples. Throws
// std::runtime_error when the encoder cannot start or the file cannot be written.
void WriteMonoOgg(const std::filesystem::path& path, const std::vector<double>& samples, int rate, float quality);

}  // namespace oggwriter
