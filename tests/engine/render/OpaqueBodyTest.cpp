#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "tests/support/FramePixels.h"

// A picture whose body is opaque (a backdrop, a floor) is copied in pieces: the body without
// blending, the soft edges blended; a stretched copy crossing the output's edge is cut to what shows.
// Both must look as SDL's one blended copy of the whole would.

namespace engine {
namespace {

class OpaqueBodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineComponents();
    floor_ = LoadSprite("Fixture/Floor");
    // A size whose last row and column the floor's edge only partly covers.
    texture_ = Textures().Get(*floor_, {377.3f, 75.5f});
    ASSERT_NE(texture_, nullptr);
    SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
  }

  Renderer& Output() { return *game_.Game().GetRenderer(); }
  TextureCache& Textures() { return Output().Textures(); }
  void Clear() {
    SDL_SetRenderDrawColor(Output().Sdl(), 200, 30, 90, 255);
    SDL_RenderClear(Output().Sdl());
  }
  std::vector<Uint32> DrawnByTheEngine(const PixelRect& rect) {
    Clear();
    DrawContext(Output().Sdl(), Textures(), Output().MainView()).DrawTexturePixels(texture_, rect, 0, {1, 1, 1, 1});
    return test_support::FramePixels(game_);
  }
  std::vector<Uint32> OneBlendedCopy(const PixelRect& rect) {
    Clear();
    SDL_SetTextureColorMod(texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture_, 255);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderCopyF(Output().Sdl(), texture_, nullptr, &dst);
    return test_support::FramePixels(game_);
  }

  Harness game_;
  SpriteHandle floor_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
};

TEST_F(OpaqueBodyTest, APictureCopiedInPiecesShowsThePixelsOfOneBlendedCopy) {
  const SDL_Rect body = Textures().OpaqueBodyOf(texture_);
  ASSERT_FALSE(SDL_RectEmpty(&body)) << "the floor has an opaque body";
  EXPECT_LT(body.w, width_) << "and a soft edge";
  struct Case {
    float x, y;
    const char* where;
  };
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  for (const Case& c : {Case{10.6f, 20.2f, "inside the output"}, Case{-3.4f, -0.6f, "over the top left corner"},
                        Case{1350 - 100.3f, 900 - 30.7f, "over the bottom right corner"}}) {
    SCOPED_TRACE(c.where);
    const PixelRect rect{c.x, c.y, w, h};
    EXPECT_TRUE(DrawnByTheEngine(rect) == OneBlendedCopy(rect));
  }
}

// Cut, the stretch samples its source up to a pixel differently near the cut: the same picture over
// the same pixels, to within a shade on average.
TEST_F(OpaqueBodyTest, AStretchedCopyCrossingTheOutputsEdgeLooksAsTheWholeCopyDoes) {
  const PixelRect rect{-150.5f, 840.25f, width_ * 1.6f, height_ * 1.6f};
  const std::vector<Uint32> cut = DrawnByTheEngine(rect), whole = OneBlendedCopy(rect);
  ASSERT_EQ(cut.size(), whole.size());
  constexpr Uint32 kClear = 0xFFC81E5A;
  long difference = 0, covered = 0, coveredWhole = 0;
  for (size_t i = 0; i < cut.size(); ++i) {
    for (int shift : {0, 8, 16})
      difference += std::abs(int((cut[i] >> shift) & 0xFF) - int((whole[i] >> shift) & 0xFF));
    covered += cut[i] != kClear;
    coveredWhole += whole[i] != kClear;
  }
  EXPECT_GT(covered, 0) << "something of the floor shows";
  EXPECT_NEAR(covered, coveredWhole, 121) << "over the same pixels, to the faint last column or row";
  EXPECT_LT(double(difference) / 3 / covered, 3.0) << "the mean difference in a channel, of 255";
  EXPECT_NE(cut[899 * 1350], kClear) << "the copy reaches the output's bottom left pixel";
}

}  // namespace
}  // namespace engine
