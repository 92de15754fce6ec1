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
#include "tests/support/FramePixels.h"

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
  // Moments while pictures still come from the workers are not compared (a loaded machine, a
  // sanitizer build, or a scene whose hidden pictures are made after it opens, may take a while):
  // up to eight moments are compared, looked for over at most 30.
  int compared = 0;
  for (int moment = 0; moment < 30 && compared < 8; ++moment) {
    game.Seconds(0.75f);
    std::vector<Uint32> partly = test_support::FramePixels(game);
    const int made = game.Game().GetRenderer()->Textures().Rasterisations();
    game.Game().RedrawAll();
    game.Game().Draw(true);
    // A picture that came from the workers meanwhile may change what the same moment looks like.
    if (game.Game().GetRenderer()->Textures().Rasterisations() != made) continue;
    ++compared;
    ASSERT_TRUE(partly == test_support::FramePixels(game)) << "scene " << game.BuildIndex() << " after " << game.FrameCount() << " frames";
  }
  EXPECT_GE(compared, 4);
  // The loading screen moves on once its bar is full; every other scene is still the one opened.
  if (GetParam() != game::BuildIndex::kLoading) {
    EXPECT_EQ(game.BuildIndex(), GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindowRedrawTest, testing::Range(0, 7));

}  // namespace
