/*
 * Checks the colour a sprite really leaves on the screen. The fixture sets a camera with a known
 * background and a panel that is white in the middle; each case sets tint, material colour and
 * visibility, draws one frame and reads back a single pixel. Expected values follow from
 * multiplying the colours and blending by the resulting alpha.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/app/Harness.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using Rgb = std::array<float, 3>;  // 0 to 255

struct Look {
  const char* name;
  Color tint;
  Color material;
  bool active;
  Rgb pixel;  // the middle of the panel over the background (51, 102, 153)
};

class SpriteColorTest : public ::testing::TestWithParam<Look> {
 protected:
  SpriteColorTest() {
    GameObject& camera = game.GetScene().AddRoot(std::make_unique<GameObject>("Main Camera"));
    // In bytes this is 51, 102, 153, the colour expected wherever the panel does not show.
    camera.AddComponent<Camera>().background = {0.2f, 0.4f, 0.6f, 1};
    GameObject& panel = game.GetScene().AddRoot(std::make_unique<GameObject>("Panel"));
    sprite = &panel.AddComponent<SpriteRenderer>();
    sprite->sprite = LoadSprite("Fixture/Panel");  // white in the middle
  }

  Rgb PixelAt(int x, int y) {
    SDL_Rect one{x, y, 1, 1};
    Uint8 rgba[4] = {};
    // RGBA32 gives the bytes in the order red, green, blue, alpha on any machine, and the last
    // argument is the length of a row, four bytes for one pixel.
    SDL_RenderReadPixels(game.Game().GetRenderer()->Sdl(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return {float(rgba[0]), float(rgba[1]), float(rgba[2])};
  }

  Harness game;
  SpriteRenderer* sprite = nullptr;
};

TEST_P(SpriteColorTest, TheDrawnColourIsThePictureTimesTintTimesMaterial) {
  sprite->tint = GetParam().tint;
  sprite->materialColor = GetParam().material;
  sprite->gameObject().SetActive(GetParam().active);
  game.Frames(1);

  Rgb drawn = PixelAt(675, 450);
  // The margin of 2 allows for rounding, as a value such as 178.5 cannot be stored in a byte.
  for (int channel = 0; channel < 3; ++channel)
    EXPECT_NEAR(drawn[channel], GetParam().pixel[channel], 2) << "channel " << channel;
  // Hidden or not, the sprite keeps its place.
  EXPECT_EQ(sprite->WorldBounds().Size(), (Vec2{6, 4}));
}

// Each channel is colour * alpha + background * (1 - alpha). When tint and material both have
// alpha 0.5 the result is 0.25, so red becomes 255 * 0.25 + 51 * 0.75 = 102 and green 102 * 0.75 =
// 76.5.
INSTANTIATE_TEST_SUITE_P(
    Looks, SpriteColorTest,
    ::testing::Values(Look{"Plain", Color::White(), Color::White(), true, {255, 255, 255}},
                      Look{"TintOnly", {1, 0.5f, 0, 1}, Color::White(), true, {255, 127.5f, 0}},
                      Look{"HalfTransparentTint", {1, 1, 1, 0.5f}, Color::White(), true, {153, 178.5f, 204}},
                      Look{"HalfTransparentMaterial", Color::White(), {1, 1, 1, 0.5f}, true, {153, 178.5f, 204}},
                      Look{"TintAndMaterialMultiply", {1, 0, 0, 0.5f}, {1, 1, 1, 0.5f}, true, {102, 76.5f, 114.75f}},
                      Look{"HiddenByAlpha", Color::White(), {1, 1, 1, 0}, true, {51, 102, 153}},
                      Look{"Deactivated", Color::White(), Color::White(), false, {51, 102, 153}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
