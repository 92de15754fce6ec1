#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/FramePixels.h"

namespace engine {
namespace {

constexpr float kOpening = 5;  // the fixture camera's size
constexpr float kZoomedIn = 3.5f;
constexpr float kStep = 0.05f;

Camera& CameraOf(Harness& game) {
  return *game.Find("Main Camera")->GetComponent<Camera>();
}
int Made(Harness& game) {
  return game.Game().GetRenderer()->Textures().Rasterisations();
}

// The share of pixels two frames differ by more than a quarter of a channel in.
double ShareApart(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  size_t apart = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(static_cast<int>((a[i] >> shift) & 0xff) - static_cast<int>((b[i] >> shift) & 0xff)) > 64) {
        ++apart;
        break;
      }
  return static_cast<double>(apart) / static_cast<double>(a.size());
}

// The fixture's frame with the camera held at `size` long enough for its pictures to be made at it:
// drawn as ever, each picture copied 1:1.
std::vector<Uint32> AtRest(float size) {
  Harness game;
  game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "pictures-first.json");
  CameraOf(game).orthographicSize = size;
  game.Frames(40);
  return test_support::FramePixels(game);
}

class CameraZoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineComponents();
    game_.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "pictures-first.json");
    // The star, the panel and the hidden popup, which comes behind the first frames.
    for (int frame = 0; frame < 600 && Made(game_) < 3; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      game_.Frames(1);
    }
  }
  // One zoom step a frame from where the camera is to `size`.
  void ZoomTo(float size, const std::function<void()>& eachFrame = {}) {
    Camera& camera = CameraOf(game_);
    const float step = size < camera.orthographicSize ? -kStep : kStep;
    while (std::abs(camera.orthographicSize - size) > kStep / 2) {
      camera.orthographicSize += step;
      game_.Frames(1);
      if (eachFrame) eachFrame();
    }
    camera.orthographicSize = size;
    game_.Frames(1);
  }

  Harness game_;
};

// While the size moves, every picture would be stretched each frame, and one past borrowing distance
// made on the spot: the world is drawn from the textures it has into a canvas stretched in one copy,
// which must land where the pictures belong.
TEST_F(CameraZoomTest, AZoomInMotionMakesNoPictureAndShowsTheWorldWhereItIs) {
  const int made = Made(game_);
  ZoomTo(kZoomedIn + kStep, [&] { ASSERT_EQ(Made(game_), made) << "a size the zoom passes through was made"; });
  CameraOf(game_).orthographicSize = kZoomedIn;
  game_.Frames(1);
  EXPECT_EQ(Made(game_), made);
  EXPECT_LT(ShareApart(test_support::FramePixels(game_), AtRest(kZoomedIn)), 0.01)
      << "the zooming frame shows the pictures where the camera sees them, only coarser";
}

// At rest the world is drawn as ever again: crisp, 1:1 from pictures made at the new size, both
// zoomed in and back at the size the scene opened at, where nothing new is made.
TEST_F(CameraZoomTest, OnceTheCameraRestsItsFramesAreThoseOfACameraThatNeverMoved) {
  ZoomTo(kZoomedIn);
  game_.Frames(60);
  EXPECT_EQ(test_support::FramePixels(game_), AtRest(kZoomedIn)) << "zoomed in";

  const int made = Made(game_);
  ZoomTo(kOpening);
  game_.Frames(60);
  EXPECT_EQ(test_support::FramePixels(game_), AtRest(kOpening)) << "zoomed back out";
  EXPECT_EQ(Made(game_), made) << "the size the scene opened at still has its pictures";
}

// Zooming in again from the scene's own size after it rested zoomed in, and out past anything it
// rested at: each frame still lands the pictures where they belong.
TEST_F(CameraZoomTest, ZoomsEitherWayFromAnySizeItRestedAtKeepThePicturesInPlace) {
  ZoomTo(kZoomedIn);
  game_.Frames(60);
  for (float size : {4.4f, 6.2f}) {
    ZoomTo(size + kStep);
    CameraOf(game_).orthographicSize = size;
    game_.Frames(1);
    EXPECT_LT(ShareApart(test_support::FramePixels(game_), AtRest(size)), 0.01) << "at " << size;
  }
}

}  // namespace
}  // namespace engine
