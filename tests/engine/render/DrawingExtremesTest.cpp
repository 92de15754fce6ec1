/*
 * Draws scenes with zero, huge or infinite values and expects each to get through two frames and a
 * screenshot. Every case builds its own harness with a camera, a world sprite and a text label on
 * a canvas, so both the world and the interface meet the extreme value. No pixels are compared;
 * finishing and writing the picture is the whole check.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/app/Harness.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

// A scene file cannot name these values, but a running game can reach them (a tween that scales
// for ever, a camera shrunk to nothing). Drawing then must clamp, not convert an overflowing float
// to an int: the sanitizer build traps that conversion.

namespace engine {
namespace {

struct Extreme {
  const char* name;
  float cameraSize;
  float objectScale;
  Vec2 customSize;
  Vec2 referenceResolution;
  float textureOffset;
};

// GoogleTest finds this by the argument's type and prints the case name instead of the struct's
// raw bytes.
void PrintTo(const Extreme& e, std::ostream* out) { *out << e.name; }

class DrawingExtremesTest : public ::testing::TestWithParam<Extreme> {
 protected:
  // Runs once before the first case, so the font library is ready when the label is drawn.
  static void SetUpTestSuite() { TTF_Init(); }
};

TEST_P(DrawingExtremesTest, DrawsAFrameAndTakesAScreenshot) {
  const Extreme& e = GetParam();
  Harness game;
  GameObject& camera = game.GetScene().AddRoot(std::make_unique<GameObject>("Main Camera"));
  camera.AddComponent<Camera>().orthographicSize = e.cameraSize;
  GameObject& panel = game.GetScene().AddRoot(std::make_unique<GameObject>("Panel"));
  panel.transform.localScale = {e.objectScale, e.objectScale, 1};
  auto& sprite = panel.AddComponent<SpriteRenderer>();
  sprite.sprite = LoadSprite("Fixture/Panel");
  // A width of 0 in the table means the sprite keeps its picture's own size.
  sprite.customSize = e.customSize.x != 0;
  sprite.size = e.customSize;
  sprite.textureOffset = {e.textureOffset, 0};
  GameObject& ui = game.GetScene().AddRoot(std::make_unique<GameObject>("UI"));
  ui.AddComponent<Canvas>().referenceResolution = e.referenceResolution;
  GameObject& label = ui.AddChild(std::make_unique<GameObject>("Label"));
  label.transform.localScale = {e.objectScale, e.objectScale, 1};
  label.AddComponent<UiRect>().size = {400, 100};
  label.AddComponent<Text>().text = "Hello";

  game.Frames(2);
  // The case name is part of the file name, so cases running side by side do not write over each
  // other's picture.
  const auto shot = std::filesystem::temp_directory_path() / ("busyoffice-extreme-" + std::string(e.name) + ".png");
  EXPECT_TRUE(game.Screenshot(shot));
  std::filesystem::remove(shot);
}

// Still a finite float, but far beyond the largest int of about 2.1e9.
constexpr float kHuge = 1e30f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Each row changes one value from the ordinary setting of camera size 5, scale 1, no custom size,
// a 1350 x 900 reference and no offset, so a failure points to that value.
INSTANTIATE_TEST_SUITE_P(
    Values, DrawingExtremesTest,
    ::testing::Values(Extreme{"ZeroSizeCamera", 0, 1, {0, 0}, {1350, 900}, 0},
                      Extreme{"HugeScale", 5, kHuge, {0, 0}, {1350, 900}, 0},
                      Extreme{"HugeCustomSize", 5, 1, {kHuge, kHuge}, {1350, 900}, 0},
                      Extreme{"ZeroReferenceResolution", 5, 1, {0, 0}, {0, 0}, 0},
                      Extreme{"InfiniteTextureOffset", 5, 1, {0, 0}, {1350, 900}, kInfinity}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
