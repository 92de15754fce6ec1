#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(BUSY_TEST_FIXTURES) / name;
}

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterEngineComponents(); }

  TextureCache& Textures() { return game_.Game().GetRenderer()->Textures(); }

  Harness game_;
};

// Pictures were once rasterised at their first draw (a stall in the scene's first frame) and one
// size step above it, then shrunk on every draw.
TEST_F(TextureCacheTest, AScenesPicturesArePreparedOnceAtTheSizeTheyAreDrawn) {
  game_.LoadSceneFile(Fixture("pictures-first.json"));
  GameObject& star = *game_.Find("Star");
  const SpriteRenderer& renderer = *star.GetComponent<SpriteRenderer>();
  for (int i = 0; i < 30; ++i) {
    // A gentle pulse borrows the texture it has instead of rasterising every frame.
    float pulse = 1 + 0.1f * std::sin(i * 0.3f);
    star.transform.localScale = {pulse, pulse, 1};
    game_.Frames(1);
  }
  game_.GetScene().FindAny("Popup")->SetActive(true);
  game_.Frames(1);
  EXPECT_EQ(Textures().Rasterisations(), 3) << "the star, the panel and the popup, each once";

  star.transform.localScale = {1, 1, 1};
  Bounds b = renderer.WorldBounds();
  Vec2 drawn = game_.WorldToPixel(b.max) - game_.WorldToPixel(b.min);
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(Textures().Get(*renderer.sprite, {drawn.x, -drawn.y}), nullptr, nullptr, &textureWidth,
                   &textureHeight);
  EXPECT_EQ(textureWidth, std::lround(drawn.x)) << "drawn 1:1";
  EXPECT_EQ(textureHeight, std::lround(-drawn.y));
  EXPECT_EQ(Textures().Rasterisations(), 3);
}

TEST_F(TextureCacheTest, ASceneChangeLetsGoOfThePicturesTheNewSceneDoesNotUse) {
  game_.LoadSceneFile(Fixture("pictures-second.json"));
  game_.Frames(2);
  game_.LoadSceneFile(Fixture("pictures-third.json"));
  game_.Frames(2);

  EXPECT_EQ(Textures().Count(), 2u) << "the star and the panel; the wheel is gone";
  EXPECT_EQ(Textures().Rasterisations(), 3) << "the star is kept, only the panel is new";
}

}  // namespace
}  // namespace engine
