/*
 * Checks that a frame is drawn again only where it differs from the one before. The first test
 * feeds fingerprints and rectangles straight to the damage tracker and looks at the region it
 * returns. The others run a real scene with partial redrawing switched on, comparing its pixels
 * with those of a full redraw and asking whether a frame was drawn at all. Each result depends on
 * the frames before it, so the steps within a test cannot be reordered.
 */
#include "engine/render/FrameDamage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/FramePixels.h"

namespace engine {
namespace {

// A rectangle lies inside the region exactly when cutting it with the region leaves it unchanged.
bool Covers(const SDL_Rect& region, const SDL_Rect& r) {
  SDL_Rect both;
  return SDL_IntersectRect(&region, &r, &both) && SDL_RectEquals(&both, &r);
}

bool Touches(const SDL_Rect& region, const SDL_Rect& r) { return SDL_HasIntersection(&region, &r); }

TEST(FrameDamageTest, DrawsAgainOnlyWhereTheFrameDiffersFromTheLast) {
  FrameDamage damage;
  // One whole frame: Begin, an Add for each draw, then Finish with the screen size. The result is
  // empty when nothing has to be drawn.
  auto frame = [&](const std::vector<std::pair<uint64_t, PixelRect>>& draws) {
    damage.Begin();
    for (const auto& [fingerprint, bounds] : draws) damage.Add(fingerprint, bounds);
    return damage.Finish(1350, 900);
  };
  const PixelRect button{100, 100, 50, 50}, clock{1000, 600, 80, 80};
  ASSERT_TRUE(frame({{1, button}, {2, clock}})) << "the first frame is drawn whole";
  EXPECT_FALSE(frame({{1, button}, {2, clock}})) << "nothing changed, nothing drawn";

  // The button moves 20 to the right, from 100-150 to 120-170, so the region must span x 100 to
  // 170, a width of 70.
  std::optional<SDL_Rect> moved = frame({{3, {120, 100, 50, 50}}, {2, clock}});
  ASSERT_TRUE(moved);
  EXPECT_TRUE(Covers(*moved, {100, 100, 70, 50})) << "where it was and where it is";
  EXPECT_FALSE(Touches(*moved, {1000, 600, 80, 80})) << "the clock stays as it was";

  std::optional<SDL_Rect> gone = frame({{2, clock}});
  ASSERT_TRUE(gone);
  EXPECT_TRUE(Covers(*gone, {120, 100, 50, 50})) << "a draw left out leaves its place to be drawn again";

  // The draws are the same as in the last frame, so only this call can bring the full screen back.
  damage.RedrawAll();
  std::optional<SDL_Rect> all = frame({{2, clock}});
  ASSERT_TRUE(all);
  EXPECT_TRUE(Covers(*all, {0, 0, 1350, 900}));
}

// A window on SDL's software renderer keeps its pixels between frames and draws again only what
// changed: after every kind of change its pixels must be those of a frame drawn whole.
class RedrawChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineComponents();
    Harness::Setup setup;
    setup.redrawChangesOnly = true;
    // Built here and not as a plain member, because the setup must be filled in first.
    game_ = std::make_unique<Harness>(setup);
    game_->LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "redraw-changes.json");
    game_->Frames(2);
  }

  std::vector<Uint32> Pixels() { return test_support::FramePixels(*game_); }

  GameObject& Object(const char* name) { return *game_->Find(name); }

  std::unique_ptr<Harness> game_;
};

TEST_F(RedrawChangesTest, EveryChangeShowsAsInAFrameDrawnWhole) {
  // The changes add up: each one starts from the scene the earlier ones left, and showing the
  // label again relies on the step that hid it.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a sprite moves", [&] { Object("Star").transform.localPosition.x -= 0.7f; }},
      {"a sprite turns", [&] { Object("Star").transform.localEulerAngles.z = 30; }},
      {"a sprite grows", [&] { Object("Label").transform.localScale = {1.2f, 1.2f, 1}; }},
      {"a tint fades", [&] { Object("Star").GetComponent<SpriteRenderer>()->tint.a = 0.5f; }},
      {"a text changes", [&] { Object("Words").GetComponent<Text>()->SetText("Goodbye"); }},
      {"an image's colour changes", [&] { Object("Shade").GetComponent<Image>()->color = {1, 0, 0, 0.5f}; }},
      {"an object is hidden", [&] { Object("Label").SetActive(false); }},
      {"it is shown again", [&] { Object("Label").SetActive(true); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    game_->Frames(1);
    std::vector<Uint32> partly = Pixels();
    // The second frame draws the same scene whole and serves as the reference. The two must match
    // exactly, so a stale strip left by the partial frame fails the case.
    game_->Game().RedrawAll();
    game_->Frames(1);
    EXPECT_TRUE(partly == Pixels()) << what;
  }
}

TEST_F(RedrawChangesTest, AFrameWithNoChangeIsNotDrawn) {
  EXPECT_FALSE(game_->Game().Draw()) << "nothing moved since the last frame";
  Object("Star").transform.localPosition.y += 0.5f;
  EXPECT_TRUE(game_->Game().Draw());
  // The draw before has already taken in the move, so the same scene counts as unchanged again.
  EXPECT_FALSE(game_->Game().Draw());
}

}  // namespace
}  // namespace engine
