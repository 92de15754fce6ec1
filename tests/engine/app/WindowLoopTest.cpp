#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/GameHooks.h"
#include "engine/app/RunApp.h"
#include "engine/app/Runtime.h"
#include "engine/app/WindowLoop.h"
#include "engine/app/WindowSize.h"
#include "engine/audio/SilentAudioDevice.h"

namespace engine {
namespace {

// The real window loop on SDL's dummy display (whose renderer claims vsync but does not wait;
// refresh unknown, so 60 Hz), closed by a timer after half a second of real time.
class WindowLoopTest : public ::testing::Test {
 protected:
  static constexpr Uint32 kRunMilliseconds = 500;

  void SetUp() override {
    RegisterEngineComponents();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 300, 200, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    dataDir_ = std::filesystem::temp_directory_path() / ("busyoffice-window-" + std::to_string(getpid()));
    Runtime::Config config;
    config.sdlRenderer = renderer_;
    config.audio = std::make_unique<SilentAudioDevice>();
    config.platform = std::make_unique<RecordingPlatform>();
    config.dataDir = dataDir_;
    game_ = std::make_unique<Runtime>(std::move(config));
    game_->GetScenes().LoadNow(std::filesystem::path(BUSY_TEST_FIXTURES) / "empty-room.json", -1);
  }

  void TearDown() override {
    game_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    std::filesystem::remove_all(dataDir_);
  }

  void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.windowID = SDL_GetWindowID(window_);
    SDL_PushEvent(&e);
  }

  long RunForHalfASecond() {
    SDL_TimerID timer = SDL_AddTimer(
        kRunMilliseconds,
        [](Uint32, void*) -> Uint32 {
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
          return 0;
        },
        nullptr);
    long presents = RunWindowSession(window_, renderer_, *game_, dataDir_);
    SDL_RemoveTimer(timer);
    return presents;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::filesystem::path dataDir_;
  std::unique_ptr<Runtime> game_;
};

// Without a vsync that waits, the loop once spun as fast as it could draw (hundreds of frames a second).
TEST_F(WindowLoopTest, WithoutVsyncTheWindowPresentsAboutTheRefreshRate) {
  long presents = RunForHalfASecond();
  EXPECT_GE(presents, 24);
  EXPECT_LE(presents, 36);
}

TEST_F(WindowLoopTest, AHeldWindowPresentsNothingAndTheGameStandsStill) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(RunForHalfASecond(), 0);
  EXPECT_EQ(game_->GetClock().FrameCount(), 0u);
}

TEST_F(WindowLoopTest, AWindowBackInFocusDrawsAgain) {
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_GE(RunForHalfASecond(), 24);
}

// The next start makes its first pictures, while its window opens, at the size this one drew at.
TEST_F(WindowLoopTest, TheWindowKeepsThePixelsItDrewAtForTheNextStart) {
  std::filesystem::create_directories(dataDir_);
  SDL_SetWindowSize(window_, 480, 320);
  Hooks().outputSizeKey = "OutputSize";
  RunForHalfASecond();
  Hooks().outputSizeKey.clear();
  SettingsStore kept(dataDir_ / "settings.txt");
  EXPECT_EQ(UnpackWindowSize(kept.GetInt("OutputSize", 0)), (WindowSize{480, 320}));
}

}  // namespace
}  // namespace engine
