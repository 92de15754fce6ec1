// iconsizes: draws the game's SVG icon as the PNGs a desktop's icon theme holds, one per size.
//
//   iconsizes --svg FILE --name NAME --out DIR SIZE...
//
// writes DIR/<SIZE>x<SIZE>/apps/NAME.png for every SIZE. Any problem prints one message naming
// the file and exits 2.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/common/SmallestPng.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path svg;
  std::string name;
  fs::path out;
  std::vector<int> sizes;
};

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--svg" && hasValue) options.svg = argv[++i];
    else if (arg == "--name" && hasValue) options.name = argv[++i];
    else if (arg == "--out" && hasValue) options.out = argv[++i];
    else if (int size = std::atoi(arg.c_str()); size > 0) options.sizes.push_back(size);
    else return false;
  }
  return !options.svg.empty() && !options.name.empty() && !options.out.empty() && !options.sizes.empty();
}

// The picture drawn afresh at each size, so the small ones are as crisp as the large.
bool WriteSize(const Options& options, int size) {
  SDL_RWops* stream = SDL_RWFromFile(options.svg.c_str(), "rb");
  SDL_Surface* picture = stream ? IMG_LoadSizedSVG_RW(stream, size, size) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (!picture) {
    std::cerr << options.svg.string() << ": cannot draw at " << size << " pixels: " << SDL_GetError() << "\n";
    return false;
  }
  const fs::path folder = options.out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / (options.name + ".png");
  bool written = true;
  try {
    png_output::SaveSmallestPng(*picture, file);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << "\n";
    written = false;
  }
  SDL_FreeSurface(picture);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::cerr << "usage: iconsizes --svg FILE --name NAME --out DIR SIZE...\n";
    return 2;
  }
  for (int size : options.sizes)
    if (!WriteSize(options, size)) return 2;
  return 0;
}
