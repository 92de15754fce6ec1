/*
 * Checks that a camera shows the same 15 x 10 world rectangle in windows of several shapes, with
 * black bars over the rest. For each window in the table the fixture builds a harness of that
 * size, adds a white camera and runs one frame. The test then compares the renderer's view with
 * the expected viewport, converts between pixels and world, and reads back single pixels around
 * the viewport's edges.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Harness.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct Window {
  const char* name;
  int width;
  int height;
  PixelRect viewport;  // where the 15 x 10 world rectangle lands
};

class LetterboxTest : public ::testing::TestWithParam<Window> {
 protected:
  LetterboxTest() {
    GameObject& camera = game.GetScene().AddRoot(std::make_unique<GameObject>("Main Camera"));
    camera.transform.localPosition = {2, 1, -10};  // off the origin, so a mix-up of centres shows
    camera.AddComponent<Camera>().background = {1, 1, 1, 1};
    game.Frames(1);
  }

  // True for the camera's white, false for a black bar. Another colour also gives false but
  // records a failure, so a blended edge cannot pass as a bar.
  bool IsBackground(float x, float y) {
    SDL_Rect one{static_cast<int>(x), static_cast<int>(y), 1, 1};
    Uint8 rgba[4] = {};
    SDL_RenderReadPixels(game.Game().GetRenderer()->Sdl(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    if (rgba[0] == 255 && rgba[1] == 255 && rgba[2] == 255) return true;
    EXPECT_EQ(rgba[0] + rgba[1] + rgba[2], 0) << "neither background nor bar at " << x << ", " << y;
    return false;
  }

  Harness game{Harness::Setup{.width = GetParam().width, .height = GetParam().height}};
};

TEST_P(LetterboxTest, TheSameWorldRectangleFillsTheViewportWithBarsAround) {
  const CameraView view = game.Game().GetRenderer()->MainView();
  const PixelRect& want = GetParam().viewport;
  EXPECT_NEAR(view.viewport.x, want.x, 0.01f);
  EXPECT_NEAR(view.viewport.y, want.y, 0.01f);
  EXPECT_NEAR(view.viewport.w, want.w, 0.01f);
  EXPECT_NEAR(view.viewport.h, want.h, 0.01f);

  // Pixel y grows downwards and world y upwards: with the camera at (2, 1) the corners are (-5.5,
  // 6) and (9.5, -4).
  const Vec2 topLeft = view.PixelToWorld({want.x, want.y});
  const Vec2 bottomRight = view.PixelToWorld({want.x + want.w, want.y + want.h});
  EXPECT_NEAR(topLeft.x, 2 - 7.5f, 1e-3f);
  EXPECT_NEAR(topLeft.y, 1 + 5, 1e-3f);
  EXPECT_NEAR(bottomRight.x, 2 + 7.5f, 1e-3f);
  EXPECT_NEAR(bottomRight.y, 1 - 5, 1e-3f);
  const Vec2 back = view.PixelToWorld(view.WorldToPixel({-3.25f, 4.5f}));
  EXPECT_NEAR(back.x, -3.25f, 1e-4f);
  EXPECT_NEAR(back.y, 4.5f, 1e-4f);

  // Two pixels inside each edge of the viewport is background; two outside it is a bar.
  const float midX = want.x + want.w / 2, midY = want.y + want.h / 2;
  const float right = want.x + want.w, bottom = want.y + want.h;
  EXPECT_TRUE(IsBackground(want.x + 2, midY));
  EXPECT_TRUE(IsBackground(right - 2, midY));
  EXPECT_TRUE(IsBackground(midX, want.y + 2));
  EXPECT_TRUE(IsBackground(midX, bottom - 2));
  // Without a bar on this axis the probe would fall outside the output: SameShape has x = 0, so x
  // - 2 is -2.
  if (want.x >= 2) {
    EXPECT_FALSE(IsBackground(want.x - 2, midY));
    EXPECT_FALSE(IsBackground(right + 2, midY));
  }
  if (want.y >= 2) {
    EXPECT_FALSE(IsBackground(midX, want.y - 2));
    EXPECT_FALSE(IsBackground(midX, bottom + 2));
  }
}

// Each viewport is the largest 3:2 rectangle that fits, centred. Wider is limited by its height:
// 900 * 1.5 = 1350, leaving (1600 - 1350) / 2 = 125 on each side. Square is limited by its width:
// 1000 / 1.5 = 666.67, leaving 166.67 above and below.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(Window{"SameShape", 1350, 900, {0, 0, 1350, 900}},
                                           Window{"Wider", 1600, 900, {125, 0, 1350, 900}},
                                           Window{"Square", 1000, 1000, {0, 500 / 3.0f, 1000, 2000 / 3.0f}},
                                           Window{"Portrait", 900, 1350, {0, 375, 900, 600}},
                                           Window{"SmallAndWide", 640, 200, {170, 0, 300, 200}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
