#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/FramePixels.h"

namespace engine {
namespace {

std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(BUSY_TEST_FIXTURES) / name;
}

// The size, in output pixels, a sprite renderer's picture is drawn at now.
Vec2 DrawnSize(Harness& game, const SpriteRenderer& renderer) {
  Bounds b = renderer.WorldBounds();
  Vec2 drawn = game.WorldToPixel(b.max) - game.WorldToPixel(b.min);
  return {drawn.x, -drawn.y};
}

TextureCache& Textures(Harness& game) {
  return game.Game().GetRenderer()->Textures();
}

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterEngineComponents(); }

  TextureCache& Textures() { return engine::Textures(game_); }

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
  Vec2 drawn = DrawnSize(game_, renderer);
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(Textures().Get(*renderer.sprite, drawn), nullptr, nullptr, &textureWidth, &textureHeight);
  EXPECT_EQ(textureWidth, std::lround(drawn.x)) << "drawn 1:1";
  EXPECT_EQ(textureHeight, std::lround(drawn.y));
  EXPECT_EQ(Textures().Rasterisations(), 3);
}

// A text picture (a PNG) drawn at half its size was once stretched on every draw.
TEST_F(TextureCacheTest, APngIsMadeOnceAtTheSizeItIsDrawn) {
  game_.LoadSceneFile(Fixture("pictures-label.json"));
  game_.Frames(3);
  const SpriteRenderer& label = *game_.Find("Label")->GetComponent<SpriteRenderer>();
  Vec2 drawn = DrawnSize(game_, label);
  ASSERT_LT(drawn.x, label.sprite->PixelWidth() * 0.6f);
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(Textures().Get(*label.sprite, drawn), nullptr, nullptr, &textureWidth, &textureHeight);
  EXPECT_EQ(textureWidth, std::lround(drawn.x));
  EXPECT_EQ(textureHeight, std::lround(drawn.y));
  EXPECT_EQ(Textures().Rasterisations(), 1);
}

Harness::Setup AsAWindow() {
  RegisterEngineComponents();
  Harness::Setup setup;
  setup.waitForPictures = false;
  return setup;
}

// Frames as a window runs them, looking in now and then, until the loaded scene's first frame is drawn.
void RunUntilDrawn(Harness& game) {
  game.Frames(1);
  const uint64_t started = game.FrameCount();
  int heldFrames = 0;
  while (!game.Game().Draw()) {
    ASSERT_LT(++heldFrames, 5000) << "the pictures never came";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.Frames(1);
    EXPECT_EQ(game.FrameCount(), started) << "the game stepped while it had nothing to show";
  }
}

// A window keeps its frames coming while a new scene's pictures are made: the game holds (its clock
// stands) and nothing is drawn until every picture its first frame shows is in.
TEST(ScenePreparationTest, AWindowHoldsTheGameUntilTheFirstFramesPicturesAreIn) {
  Harness game(AsAWindow());
  game.LoadSceneFile(Fixture("showcase.json"));
  const uint64_t started = game.FrameCount() + 1;
  RunUntilDrawn(game);
  const int made = Textures(game).Rasterisations();
  game.Frames(1);
  EXPECT_EQ(game.FrameCount(), started + 1);
  EXPECT_EQ(Textures(game).Rasterisations(), made) << "the first drawn frame made no picture itself";
}

TEST_F(TextureCacheTest, ASceneChangeLetsGoOfThePicturesTheNewSceneDoesNotUse) {
  game_.LoadSceneFile(Fixture("pictures-second.json"));
  game_.Frames(2);
  game_.LoadSceneFile(Fixture("pictures-third.json"));
  game_.Frames(2);

  EXPECT_EQ(Textures().Count(), 2u) << "the star and the panel; the wheel is gone";
  EXPECT_EQ(Textures().Rasterisations(), 3) << "the star is kept, only the panel is new";
}

// A window destroys the old scene's textures a few at a time; none may be left behind.
TEST(ScenePreparationTest, AWindowLetsGoOfTheOldScenesPicturesWithinTheNewScenesFirstFrames) {
  Harness game(AsAWindow());
  game.LoadSceneFile(Fixture("pictures-second.json"));
  RunUntilDrawn(game);
  game.LoadSceneFile(Fixture("pictures-third.json"));
  RunUntilDrawn(game);
  game.Frames(2);
  EXPECT_EQ(Textures(game).Count(), 2u) << "the star and the panel; the wheel is gone";
}

// A window makes its textures ahead of the pictures and copies them in as they come; what it shows
// first must be what a fixed-step run draws.
TEST(ScenePreparationTest, AWindowsFirstFrameIsTheOneAFixedStepRunDraws) {
  Harness window(AsAWindow());
  window.LoadSceneFile(Fixture("showcase.json"));
  RunUntilDrawn(window);
  Harness fixedStep;
  fixedStep.LoadSceneFile(Fixture("showcase.json"));
  fixedStep.Frames(2);
  EXPECT_TRUE(test_support::FramePixels(window) == test_support::FramePixels(fixedStep));
}

// A window starts the game before its display has opened: the first scene is prepared for the size
// the window is expected to open at and its texts are rendered, and the window may come out another
// size.
TEST(ScenePreparationTest, AGameStartedBeforeItsWindowShowsTheFirstFrameOfTheWindowItGets) {
  struct Case {
    SDL_Point expected;
    const char* what;
  };
  for (const Case& c : {Case{{1350, 900}, "the size expected"}, Case{{960, 640}, "another size"}}) {
    SCOPED_TRACE(c.what);
    Harness::Setup setup = AsAWindow();
    setup.outputToCome = c.expected;
    Harness window(setup);
    window.LoadSceneFile(Fixture("showcase.json"));
    const uint64_t started = window.FrameCount() + 1;
    for (int i = 0; i < 3; ++i) {
      window.Frames(1);
      EXPECT_FALSE(window.Game().Draw()) << "nothing to draw on yet";
    }
    EXPECT_EQ(window.FrameCount(), started) << "the game holds until it is shown";
    window.Game().RenderTexts();
    window.AttachOutput();
    RunUntilDrawn(window);
    const int made = Textures(window).Rasterisations();
    window.Frames(1);
    EXPECT_EQ(Textures(window).Rasterisations(), made) << "the first drawn frame made no picture itself";

    Harness fixedStep;
    fixedStep.LoadSceneFile(Fixture("showcase.json"));
    fixedStep.Frames(2);
    EXPECT_TRUE(test_support::FramePixels(window) == test_support::FramePixels(fixedStep));
    EXPECT_EQ(Textures(window).Count(), Textures(fixedStep).Count()) << "none kept at the size expected";
  }
}

// Frames as a window runs them, looking in now and then, until that many pictures have been made
// (those it makes behind its frames), or a good while has passed.
void RunUntilMade(Harness& game, int pictures) {
  for (int frame = 0; frame < 600 && Textures(game).Rasterisations() < pictures; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.Frames(1);
  }
}

// A zoom once made each size past borrowing distance on the spot: a frame of 60 ms for a backdrop,
// and every size of it held at once. A window now draws the nearest texture it has while the size
// moves, and makes only the size the picture comes to rest at, on a worker.
void ZoomInAWindow(Harness::Setup setup) {
  Harness game(setup);
  game.LoadSceneFile(Fixture("pictures-first.json"));
  RunUntilDrawn(game);
  RunUntilMade(game, 3);  // the hidden popup's picture comes behind the first frames
  GameObject& panel = *game.Find("Panel");
  const SpriteRenderer& renderer = *panel.GetComponent<SpriteRenderer>();
  const size_t held = Textures(game).Count();
  const int made = Textures(game).Rasterisations();
  for (int frame = 1; frame <= 60; ++frame) {
    const float scale = 1 + 0.01f * static_cast<float>(frame);  // to 1.6: past borrowing distance
    panel.transform.localScale = {scale, scale, 1};
    game.Frames(1);
    ASSERT_EQ(Textures(game).Rasterisations(), made) << "frame " << frame << " made a picture";
  }
  RunUntilMade(game, made + 1);
  EXPECT_EQ(Textures(game).Rasterisations(), made + 1) << "the size it rests at, and only that";
  const Vec2 drawn = DrawnSize(game, renderer);
  int width = 0, height = 0;
  SDL_QueryTexture(Textures(game).Get(*renderer.sprite, drawn), nullptr, nullptr, &width, &height);
  EXPECT_NEAR(width, drawn.x, 1) << "drawn 1:1 at rest";
  EXPECT_NEAR(height, drawn.y, 1);

  panel.transform.localScale = {1, 1, 1};
  game.Frames(150);
  EXPECT_EQ(Textures(game).Count(), held) << "the size made for the zoom is let go once it is not drawn";
}

TEST(ScenePreparationTest, AWindowZoomMakesNoPictureInItsFramesAndOnlyTheSizeItRestsAt) {
  ZoomInAWindow(AsAWindow());
}

// A fixed-step run makes a size a picture rests at on the spot, so its frames never depend on how
// fast the machine is; while the size moves it borrows, as before.
TEST_F(TextureCacheTest, APictureRestingAtABorrowedSizeGetsItsOwnTexture) {
  game_.LoadSceneFile(Fixture("pictures-first.json"));
  game_.Frames(2);
  GameObject& star = *game_.Find("Star");
  const SpriteRenderer& renderer = *star.GetComponent<SpriteRenderer>();
  star.transform.localScale = {1.1f, 1.1f, 1};
  auto textureWidth = [&] {
    int width = 0;
    SDL_QueryTexture(Textures().Get(*renderer.sprite, DrawnSize(game_, renderer)), nullptr, nullptr, &width, nullptr);
    return width;
  };
  const Vec2 drawn = DrawnSize(game_, renderer);
  game_.Frames(5);
  EXPECT_GT(std::abs(textureWidth() - drawn.x), 1) << "borrowed while it may still be moving";
  game_.Frames(20);
  EXPECT_NEAR(textureWidth(), drawn.x, 1) << "drawn 1:1 at rest";
}

// A form that opens over the desk once made its backdrop, paper and keys in the frame it opened in:
// 60 ms. The hidden parts of the canvases are made behind the scene's first frames instead.
TEST(ScenePreparationTest, AHiddenCanvasOpensInAFrameThatMakesNoPicture) {
  Harness game(AsAWindow());
  game.LoadSceneFile(Fixture("hidden-form.json"));
  RunUntilDrawn(game);
  RunUntilMade(game, 3);
  const int made = Textures(game).Rasterisations();
  EXPECT_EQ(made, 3) << "the star, then the form's backdrop and paper behind the frames";
  game.Find("Form")->SetActive(true);
  game.Frames(2);
  EXPECT_EQ(Textures(game).Rasterisations(), made) << "the frames that show the form made no picture";
}

// A store of made pictures in a folder of its own, gone with the test.
class PictureStoreFolder {
 public:
  PictureStoreFolder()
      : path_(
            std::filesystem::temp_directory_path() /
            ("busyoffice-test-store-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {}
  ~PictureStoreFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }
  // Each file the store holds, with when it was written.
  std::map<std::filesystem::path, std::filesystem::file_time_type> Files() const {
    std::map<std::filesystem::path, std::filesystem::file_time_type> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
      files[entry.path()] = entry.last_write_time();
    return files;
  }

 private:
  std::filesystem::path path_;
};

Harness::Setup WithStore(const PictureStoreFolder& store, bool asAWindow) {
  Harness::Setup setup = AsAWindow();
  setup.waitForPictures = !asAWindow;
  setup.pictureStore = store.Path();
  return setup;
}

// With a store, the size the panel rests at goes through it and is read back into its texture; the
// prepared size is let go while the zoom's is drawn, and read back once the zoom is over.
TEST(PictureStoreUseTest, AWindowZoomMakesNoPictureInItsFramesAndOnlyTheSizeItRestsAt) {
  PictureStoreFolder store;
  ZoomInAWindow(WithStore(store, true));
}

// After a zoom the size a large picture rests at replaces the one the scene prepared: both were once
// held for the rest of the scene.
TEST(PictureStoreUseTest, ASizeALargePictureLeftIsLetGoOf) {
  PictureStoreFolder store;
  Harness game(WithStore(store, false));
  game.LoadSceneFile(Fixture("pictures-first.json"));
  game.Frames(2);
  Textures(game).FinishNow();
  game.Frames(20);  // the hidden popup's small picture comes behind the first frames
  const size_t held = Textures(game).Count();
  Camera::Main()->orthographicSize *= 0.6f;
  game.Frames(20);
  EXPECT_EQ(Textures(game).Count(), held + 1) << "the panel at its new size only; the small star at both";
}

// A later start reads what an earlier one made: the same frame, and nothing in the store written again.
TEST(PictureStoreUseTest, ALaterStartDrawsTheSameFrameFromTheStoredPictures) {
  PictureStoreFolder store;
  std::vector<Uint32> first;
  {
    Harness game(WithStore(store, false));
    game.LoadSceneFile(Fixture("showcase.json"));
    game.Frames(3);
    first = test_support::FramePixels(game);
  }
  const auto written = store.Files();
  ASSERT_FALSE(written.empty());
  Harness later(WithStore(store, false));
  later.LoadSceneFile(Fixture("showcase.json"));
  later.Frames(3);
  EXPECT_EQ(test_support::FramePixels(later), first);
  EXPECT_EQ(store.Files(), written);
}

// With a store, the desk's hidden form (a backdrop and a paper, each larger than the keys of a
// keyboard) took memory for the whole level. It is made into the store behind the first frames,
// read back as it opens, and let go of a while after it closes.
TEST(PictureStoreUseTest, AHiddenLargePictureIsHeldOnlyWhileShown) {
  PictureStoreFolder store;
  Harness game(WithStore(store, true));
  game.LoadSceneFile(Fixture("hidden-form.json"));
  RunUntilDrawn(game);
  for (int frame = 0; frame < 600 && store.Files().size() < 3; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.Frames(1);
  }
  ASSERT_EQ(store.Files().size(), 3u) << "the star, the backdrop and the paper";
  EXPECT_EQ(Textures(game).Count(), 1u) << "only the star is held while the form is hidden";

  game.Find("Form")->SetActive(true);
  game.Frames(1);
  Harness withoutStore;
  withoutStore.LoadSceneFile(Fixture("hidden-form.json"));
  withoutStore.Find("Form")->SetActive(true);
  withoutStore.Frames(2);
  EXPECT_EQ(test_support::FramePixels(game), test_support::FramePixels(withoutStore)) << "the form as it is drawn";
  EXPECT_EQ(Textures(game).Count(), 3u);

  game.Find("Form")->SetActive(false);
  game.Frames(125);
  EXPECT_EQ(Textures(game).Count(), 1u) << "let go of two seconds after it closed";
}

// The sizes a zoom made are let go of as soon as the camera is back where the scene started, where
// the scene's own sizes are drawn again: both were once held for two seconds more.
TEST_F(TextureCacheTest, TheSizesAZoomRestedAtGoSoonAfterItEnds) {
  game_.LoadSceneFile(Fixture("pictures-first.json"));
  game_.Frames(2);
  Textures().FinishNow();
  game_.Frames(20);  // the hidden popup's picture comes behind the first frames
  const size_t held = Textures().Count();
  Camera& camera = *Camera::Main();
  const float opening = camera.orthographicSize;
  camera.orthographicSize = opening * 0.6f;
  game_.Frames(20);
  EXPECT_EQ(Textures().Count(), held + 2) << "the star and the panel at the size they rest at";
  camera.orthographicSize = opening;
  game_.Frames(4);
  EXPECT_EQ(Textures().Count(), held);
}

}  // namespace
}  // namespace engine
