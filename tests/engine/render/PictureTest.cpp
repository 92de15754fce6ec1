#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

struct FormatCase {
  const char* name;
  Uint32 format;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class PictureFormatTest : public testing::TestWithParam<FormatCase> {};

// A picture is handed to its texture in the texture's own pixel format; its colours must come
// through whichever way it got there (for the usual pair, red and blue swapped where they lie).
TEST_P(PictureFormatTest, ThePanelsBarKeepsItsColour) {
  SpriteHandle panel = LoadSprite("Fixture/Panel");
  Picture picture = ReadPicture({panel.get(), 600, 400}, GetParam().format);
  ASSERT_NE(picture.surface, nullptr) << picture.error;
  EXPECT_EQ(picture.surface->format->format, GetParam().format);
  const auto* row = static_cast<const Uint8*>(picture.surface->pixels) + 70 * picture.surface->pitch;
  Uint32 pixel = reinterpret_cast<const Uint32*>(row)[300];
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(pixel, picture.surface->format, &r, &g, &b, &a);
  // The bar across the top of the panel is #DCEBFF.
  EXPECT_EQ(r, 0xDC);
  EXPECT_EQ(g, 0xEB);
  EXPECT_EQ(b, 0xFF);
  EXPECT_EQ(a, 0xFF);
  SDL_FreeSurface(picture.surface);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFormatTest,
                         testing::Values(FormatCase{"ArgbLikeTheRenderers", SDL_PIXELFORMAT_ARGB8888},
                                         FormatCase{"AbgrAsRead", SDL_PIXELFORMAT_ABGR8888},
                                         FormatCase{"BgraConvertedBySdl", SDL_PIXELFORMAT_BGRA8888}),
                         [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
