#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine {

// Writes the picture as a PNG file, made whole in memory first. Only a regular file or a new one
// is written (a FIFO, a device or a folder is refused, without waiting on it), and a name with a
// NUL in it is refused rather than cut short. Returns why the file could not be written, empty
// once every byte is written and the file closed; a file left part-written is removed.
std::string WritePngFile(SDL_Surface* picture, const std::filesystem::path& file);

}  // namespace engine
