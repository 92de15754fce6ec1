#include "tools/common/SmallestPng.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <fstream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace png_output {

namespace {

using Bytes = std::vector<unsigned char>;

// Flat pictures compress best unfiltered, gradients with the filter "up" or with libpng's choice
// per row; which one wins differs from picture to picture, so each is tried. "Sub", "average" and
// "Paeth" alone never won on the game's pictures, and every try costs a full encoding at level 9.
constexpr std::array kFilterChoices = {PNG_FILTER_NONE, PNG_FILTER_UP, PNG_ALL_FILTERS};

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// The encoder's output callback: an exception must not unwind through libpng's C frames.
void AppendToBytes(png_structp png, png_bytep data, size_t length) {
  bool full = false;
  try {
    auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    full = true;
  }
  if (full) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// libpng reports a failure by jumping back to the setjmp, so this frame keeps nothing with a
// destructor: the rows and the output belong to the caller.
bool Encode(const SDL_Surface& rgba, const std::vector<png_bytep>& rows, int filters, Bytes& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendToBytes, FlushNothing);
  png_set_IHDR(png, info, rgba.w, rgba.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  png_set_compression_level(png, Z_BEST_COMPRESSION);
  png_set_compression_mem_level(png, MAX_MEM_LEVEL);
  // libpng would pick Z_FILTERED for filtered rows, which never came out smaller on our pictures.
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void SaveSmallestPng(SDL_Surface& surface, const std::filesystem::path& file) {
  const auto fail = [&](const std::string& why) {
    throw std::runtime_error("cannot write " + file.string() + ": " + why);
  };
  std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) fail(SDL_GetError());
  std::vector<png_bytep> rows(static_cast<size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    rows[static_cast<size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
  }
  Bytes smallest;
  for (const int filters : kFilterChoices) {
    Bytes encoded;
    if (!Encode(*rgba, rows, filters, encoded)) fail("the PNG encoder failed");
    if (smallest.empty() || encoded.size() < smallest.size()) smallest = std::move(encoded);
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(smallest.data()), static_cast<std::streamsize>(smallest.size()));
  out.close();
  if (!out) fail("the file could not be written");
}

}  // namespace png_output
