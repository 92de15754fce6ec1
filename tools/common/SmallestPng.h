#pragma once
// Writing the pictures the build makes as the smallest PNG that lossless compression gives: they
// are installed with the game, and the encoder's defaults leave a good part of their size unsaved.
#include <SDL.h>

#include <filesystem>

namespace png_output {

// Writes the surface's pixels unchanged as 8-bit RGBA; throws std::runtime_error naming the file.
void SaveSmallestPng(SDL_Surface& surface, const std::filesystem::path& file);

}  // namespace png_output
