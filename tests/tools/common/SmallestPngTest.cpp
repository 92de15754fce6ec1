/*
 * Draws small synthetic pictures in memory, saves them with SaveSmallestPng, and judges the files
 * from outside. One parameterised test loads the file back and compares it byte for byte with a
 * fresh drawing, both converted to RGBA32; the other saves the same surface through IMG_SavePNG
 * and compares file sizes. A separate test covers the failure path, where the exception must carry
 * the file's path.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "tools/common/SmallestPng.h"

namespace png_output {
namespace {

namespace fs = std::filesystem;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

using PixelRule = std::function<SDL_Color(int x, int y)>;

struct Picture {
  const char* name;
  int width, height;
  Uint32 format;  // what the caller hands over; the file is always RGBA
  PixelRule pixel;
};

void PrintTo(const Picture& picture, std::ostream* out) {
  *out << picture.name;
}

// Works only for 32-bit formats, because each pixel is stored as one Uint32.
SurfacePtr Draw(const Picture& picture) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, picture.format));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const SDL_Color c = picture.pixel(x, y);
      // The pitch counts bytes and may include padding, so the row is found through a byte pointer
      // before indexing by pixel.
      auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
      reinterpret_cast<Uint32*>(row)[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
    }
  }
  return surface;
}

// Takes ownership of the surface and frees it after converting. Null passes through as null, so a
// failed IMG_Load reaches the caller's assertion.
SurfacePtr AsRgba(SDL_Surface* surface) {
  SurfacePtr owned(surface);
  return SurfacePtr(owned ? SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

// The pictures the build makes: a button's flat face inside clear corners, a soft gradient,
// anti-aliased edges of every alpha, and noise that no filter helps.
const Picture kPictures[] = {
    {"FlatFaceInClearCorners", 64, 48, SDL_PIXELFORMAT_RGBA32,
     [](int x, int y) {
       const bool face = x > 8 && x < 56 && y > 8 && y < 40;
       return face ? SDL_Color{255, 190, 40, 255} : SDL_Color{0, 0, 0, 0};
     }},
    {"VerticalGradient", 40, 256, SDL_PIXELFORMAT_RGBA32,
     [](int, int y) {
       return SDL_Color{255, Uint8(120 + y / 4), Uint8(y), 255};
     }},
    {"EveryAlphaOnEdges", 256, 3, SDL_PIXELFORMAT_RGBA32,
     [](int x, int y) {
       // Rows 0 and 2 rise from alpha 0 to 255 and row 1 falls. The colour stays set even at alpha
       // 0, so an encoder that cleared invisible pixels would fail the comparison.
       return SDL_Color{43, 45, 66, Uint8(y == 1 ? 255 - x : x)};
     }},
    {"NoiseFromAnotherFormat", 33, 17, SDL_PIXELFORMAT_ARGB8888,
     [](int x, int y) {
       // Unsigned arithmetic wraps, giving the same noise on every run, which matters because the
       // expected picture is drawn a second time.
       const std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
       return SDL_Color{Uint8(h), Uint8(h >> 8), Uint8(h >> 16), Uint8(h >> 24)};
     }},
};

class SmallestPngTest : public ::testing::TestWithParam<Picture> {
 protected:
  fs::path File(const std::string& suffix) const {
    return fs::path(::testing::TempDir()) / (std::string(GetParam().name) + suffix + ".png");
  }
};

TEST_P(SmallestPngTest, ReadsBackWithEveryPixelAsDrawn) {
  const SurfacePtr drawn = Draw(GetParam());
  SaveSmallestPng(*drawn, File(""));

  const SurfacePtr read = AsRgba(IMG_Load(File("").c_str()));
  ASSERT_TRUE(read) << IMG_GetError();
  // Drawn again since AsRgba consumes its argument, while `drawn` still owns the first surface.
  const SurfacePtr expected = AsRgba(Draw(GetParam()).release());
  ASSERT_EQ(read->w, expected->w);
  ASSERT_EQ(read->h, expected->h);
  for (int y = 0; y < read->h; ++y) {
    const auto* got = static_cast<const Uint8*>(read->pixels) + y * read->pitch;
    const auto* want = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
    // Stops at four bytes per pixel, leaving row padding out. Byte 6, for example, is reported as
    // pixel 1, channel 2.
    for (int i = 0; i < read->w * 4; ++i)
      ASSERT_EQ(got[i], want[i]) << "pixel " << i / 4 << "," << y << " channel " << i % 4;
  }
}

// The installed game carries these files: never larger than what SDL_image itself writes.
TEST_P(SmallestPngTest, IsNoLargerThanTheLibraryDefault) {
  const SurfacePtr drawn = Draw(GetParam());
  SaveSmallestPng(*drawn, File(""));
  ASSERT_EQ(IMG_SavePNG(drawn.get(), File("-default").c_str()), 0) << IMG_GetError();
  EXPECT_LE(fs::file_size(File("")), fs::file_size(File("-default")));
}

INSTANTIATE_TEST_SUITE_P(Pictures, SmallestPngTest, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmallestPngFailureTest, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
  const Picture flat{"Flat", 4, 4, SDL_PIXELFORMAT_RGBA32, [](int, int) { return SDL_Color{1, 2, 3, 4}; }};
  // The parent folder does not exist and SaveSmallestPng creates none, so opening the output
  // stream fails.
  const fs::path file = fs::path(::testing::TempDir()) / "no such folder" / "Flat.png";
  try {
    SaveSmallestPng(*Draw(flat), file);
    FAIL() << "no error for " << file;
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace png_output
