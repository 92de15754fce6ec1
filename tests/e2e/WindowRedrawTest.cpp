#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/LobbyRoster.h"
#include "game/shell/SceneRouting.h"
#include "game/shell/SelectionS.h"

namespace {

// A window on SDL's software renderer draws again only where a frame differs from the last. Every
// scene of the game, left to run as a player would first meet it, must show at every moment the
// pixels of the same moment drawn whole.
class WindowRedrawTest : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }

  static std::vector<Uint32> Pixels(engine::Harness& game) {
    SDL_Renderer* sdl = game.Game().GetRenderer()->Sdl();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
  }
};

TEST_P(WindowRedrawTest, EveryMomentShowsAsIfDrawnWhole) {
  // Two customers from the lobby, so the desk opens as in a level instead of going back to the grid.
  game::LobbyRoster::CustomerRandNo = {1, 2};
  game::LobbyRoster::AllCustomers = {{1, {3}}, {2, {5}}};
  game::SelectionS::MyBtnNumber = 1;
  game::BtnsLevel::NumbersOfCustomers = 2;
  engine::Harness::Setup setup;
  setup.redrawChangesOnly = true;
  engine::Harness game(setup);
  game.LoadBuildIndex(GetParam());
  int compared = 0;
  for (int second = 0; second < 8; ++second) {
    game.Seconds(0.75f);
    std::vector<Uint32> partly = Pixels(game);
    const int made = game.Game().GetRenderer()->Textures().Rasterisations();
    game.Game().RedrawAll();
    game.Game().Draw(true);
    // A picture that came from the workers meanwhile may change what the same moment looks like.
    if (game.Game().GetRenderer()->Textures().Rasterisations() != made) continue;
    ++compared;
    ASSERT_TRUE(partly == Pixels(game)) << "scene " << game.BuildIndex() << " after " << game.FrameCount() << " frames";
  }
  EXPECT_GE(compared, 4);
  // The loading screen moves on once its bar is full; every other scene is still the one opened.
  if (GetParam() != game::BuildIndex::kLoading) {
    EXPECT_EQ(game.BuildIndex(), GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindowRedrawTest, testing::Range(0, 7));

}  // namespace
