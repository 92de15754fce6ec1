#include <gtest/gtest.h>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneFile.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/LobbyRoster.h"
#include "game/shell/SceneRouting.h"
#include "game/shell/SelectionS.h"
#include "game/stations/atm/AtmScene.h"
#include "game/toolkit/PausePanel.h"
#include "game/toolkit/PausePanelCheck.h"
#include "tests/game/shell/MenuTest.h"

namespace {

using menutest::MenuTest;

// The pause panel of the stations of the build, played as a child (or a parent) would.
class PausePanelTest : public MenuTest {
 protected:
  // A station a little way into its level, with the progress a player at level 11 would have.
  void OpenStation(int buildIndex) {
    // The new process comes first and the scene last: settings and static level values must be in
    // place before the station's start code runs.
    NewProcess(true);
    Settings().SetInt("level", 11);
    Settings().SetInt("coins", 40);
    game::SelectionS::MyBtnNumber = 11;
    game::BtnsLevel::NumbersOfCustomers = 1;
    game::BtnsLevel::NumbersOfCoins = 30;
    game::LobbyRoster::CustomerRandNo = {2};
    game::LobbyRoster::AllCustomers = {{1, {1}}};
    harness->LoadBuildIndex(buildIndex);
    harness->Seconds(6);
  }

  bool PanelOpen() const { return Shown("PauseShade"); }
  // The cast is unchecked and relies on the harness running with the silent device.
  engine::SilentAudioDevice& Audio() { return static_cast<engine::SilentAudioDevice&>(harness->Game().GetAudio()); }
  float TimeScale() { return harness->Game().GetClock().TimeScale(); }
};

// Pausing is read from the time scale, 0 while the panel is up and 1 after, and the pause button
// is hidden for just as long.
TEST_F(PausePanelTest, TheBackKeyOpensAndClosesThePanelAtEveryStation) {
  for (int station :
       {game::BuildIndex::kLobby, game::BuildIndex::kCounter, game::BuildIndex::kAtm, game::BuildIndex::kCafeteria}) {
    SCOPED_TRACE(station);
    OpenStation(station);
    ASSERT_EQ(harness->BuildIndex(), station);
    ASSERT_TRUE(Shown("PauseBtn"));
    harness->KeyBack();
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(Shown("PauseBtn"));
    EXPECT_EQ(TimeScale(), 0);
    // Frames pass between the two key presses so that the second arrives as a press of its own.
    harness->Frames(2);
    harness->KeyBack();
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Shown("PauseBtn"));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(harness->BuildIndex(), station) << "the back key never leaves a station by itself";
  }
}

TEST_F(PausePanelTest, WhilePausedTheCountdownTheMotionsAndTheSoundsHold) {
  OpenStation(game::BuildIndex::kAtm);
  game::MobAdsNetwork::instance->InitializeAds();  // a banner only comes once the ads are set up
  harness->Seconds(1);
  ASSERT_TRUE(sdk::HouseAds::Current()->BannerVisible());
  game::AtmScene& atm = *Object("ATMScene").GetComponent<game::AtmScene>();
  ASSERT_TRUE(atm.timerS) << "the countdown runs";
  engine::GameObject& mover = Object("ATMScene");
  // Four seconds of motion outlast the one frame before the pause, so the object is still on its
  // way when the panel opens.
  engine::Tweens().Start(engine::TweenRequest::MoveTo(mover, {3, 0}).Time(4));
  harness->Frames(1);

  ASSERT_TRUE(harness->TapObject("PauseBtn"));
  ASSERT_TRUE(PanelOpen());
  // Sampled only once the panel is up, because frames run before that still move the countdown and
  // the object.
  const float left = atm.num;
  const engine::Vec3 at = mover.transform.localPosition;
  harness->Seconds(3);
  // Exact equality is meant: at time scale 0 not even a small step may reach the countdown.
  EXPECT_EQ(atm.num, left);
  EXPECT_EQ(mover.transform.localPosition, at);
  EXPECT_TRUE(Audio().IsPaused());
  EXPECT_FALSE(sdk::HouseAds::Current()->BannerVisible()) << "the banner goes while the panel is up";

  ASSERT_TRUE(harness->TapObject("ContinueBtn"));
  harness->Seconds(1);
  EXPECT_TRUE(sdk::HouseAds::Current()->BannerVisible()) << "and comes back with the game";
  // The countdown runs downwards, so going on means a smaller number.
  EXPECT_LT(atm.num, left);
  EXPECT_NE(mover.transform.localPosition, at);
  EXPECT_FALSE(Audio().IsPaused());
}

TEST_F(PausePanelTest, BackToTheGridPaysNothingAndUnlocksNothing) {
  OpenStation(game::BuildIndex::kAtm);
  harness->TapObject("PauseBtn");
  ASSERT_TRUE(harness->TapObject("GridBtn"));
  // Leaves the scene change a couple of frames to happen before the build index is read.
  harness->Frames(2);
  EXPECT_EQ(harness->BuildIndex(), game::BuildIndex::kLevelSelection);
  // 40 coins and level 11 are what OpenStation stored; paying out the level's 30 coins would show
  // here as 70.
  EXPECT_EQ(Settings().GetInt("coins"), 40);
  EXPECT_EQ(Settings().GetInt("level"), 11);
  // The time scale belongs to the game and not to the station, so a pause left on would freeze the
  // grid too.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Audio().IsPaused());
}

// The scene check refuses a station that a child could not leave; a scene that is no station needs no panel.
TEST_F(PausePanelTest, TheSceneCheckRefusesAStationWithoutThePanel) {
  const auto scenes = engine::GameAssetPaths().ScenesFolder();
  for (const char* station : {"2-lobby.json", "3-counter.json", "4-atm.json", "5-cafeteria.json"}) {
    SCOPED_TRACE(station);
    game::SceneRoots roots = engine::ReadSceneFile(scenes / station);
    EXPECT_TRUE(game::PausePanelProblems(roots).empty());
    // Taking out just the panel's root leaves the rest of the scene as it was, so the single
    // problem reported must be the missing panel.
    std::erase_if(roots, [](const auto& root) { return root->name == "PauseCanvas"; });
    EXPECT_EQ(game::PausePanelProblems(roots).size(), 1u);
  }
  EXPECT_TRUE(game::PausePanelProblems(engine::ReadSceneFile(scenes / "0-main-menu.json")).empty());
}

// The pause button is over every station's own interface: it must stand clear of each text and
// panel below it (the form's prompt, entry and verdict, the coin counter, the shop, the clock), in
// every state the scene holds, not only those shown at its start. Backdrops that fill the screen
// are behind everything and do not count.
TEST_F(PausePanelTest, ThePauseButtonCoversNoTextOrPanelAtAnyStation) {
  for (int station :
       {game::BuildIndex::kLobby, game::BuildIndex::kCounter, game::BuildIndex::kAtm, game::BuildIndex::kCafeteria}) {
    SCOPED_TRACE(station);
    OpenStation(station);
    const std::optional<engine::Bounds> pause = harness->WorldBoundsOf(Object("PauseBtn"));
    ASSERT_TRUE(pause.has_value());
    const float screenArea = 15.0f * 10.0f;
    harness->GetScene().Walk([&](engine::GameObject& o) {
      const engine::Canvas* canvas = nullptr;
      for (const engine::GameObject* up = &o; up && !canvas; up = up->Parent()) canvas = up->GetComponent<engine::Canvas>();
      if (!canvas || canvas->sortingOrder >= Object("PauseCanvas").GetComponent<engine::Canvas>()->sortingOrder)
        return true;
      if (!o.GetComponent<engine::Text>() && !o.GetComponent<engine::Image>()) return true;
      const std::optional<engine::Bounds> b = harness->WorldBoundsOf(o);
      if (!b) return true;
      const engine::Vec2 size = b->Size();
      if (size.x * size.y >= 0.8f * screenArea) return true;
      const bool overlaps = b->min.x < pause->max.x && pause->min.x < b->max.x && b->min.y < pause->max.y &&
                            pause->min.y < b->max.y;
      EXPECT_FALSE(overlaps) << "the pause button covers " << o.name;
      return true;
    });
  }
  // Under a camera that stays put, the world's words and bubbles are content too.
  OpenStation(game::BuildIndex::kCafeteria);
  const std::optional<engine::Bounds> pause = harness->WorldBoundsOf(Object("PauseBtn"));
  const std::optional<engine::Bounds> bubble = harness->WorldBoundsOf(Object("Order Bubble1"));
  ASSERT_TRUE(pause && bubble);
  EXPECT_TRUE(bubble->max.x < pause->min.x || pause->max.x < bubble->min.x || bubble->max.y < pause->min.y ||
              pause->max.y < bubble->min.y)
      << "the pause button covers the order bubble";
}

}  // namespace
