/*
 * Loads each of three stations with the same stored balance and compares how its coin counter
 * looks. AtStation builds a new game, loads the station and returns a plain snapshot, so the
 * counter station's result can still be compared after its game has been replaced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/LobbyRoster.h"
#include "game/shell/SceneRouting.h"
#include "game/shell/SelectionS.h"

namespace {

// The coins a player holds look the same at every station: one badge, the same size, picture,
// digits and colour, showing the stored balance from the first frame.
class CoinCounterTest : public testing::Test {
 protected:
  // Runs once before the suite's tests, since component types must be registered before a scene
  // that names them is loaded.
  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }

  // A snapshot left at its defaults means that no visible counter was found; its empty text then
  // fails the comparison with 1234.
  struct Shown {
    std::string text;
    std::string badge;
    engine::Color color;
    float fontSize = 0;
    engine::Vec2 size;
  };

  Shown AtStation(int level, int buildIndex) {
    game::SelectionS::MyBtnNumber = level;
    game::BtnsLevel::NumbersOfCustomers = 2;
    game::BtnsLevel::NumbersOfCoins = 10;
    game::LobbyRoster::CustomerRandNo = {1, 2};
    game::LobbyRoster::AllCustomers = {{1, {1}}, {2, {2}}};
    harness = std::make_unique<engine::Harness>(engine::Harness::Setup{.seed = 1, .draw = false});
    // The balance is stored before the scene loads, so that the station can show it from its
    // start.
    harness->Game().GetSettings().SetInt("coins", 1234);
    harness->LoadBuildIndex(buildIndex);
    harness->Frames(2);
    engine::GameObject* coins = harness->Find("LevelCoins");
    if (!coins || !coins->ActiveInHierarchy() || !coins->Parent()) return {};
    const engine::GameObject& badge = *coins->Parent();
    const auto* picture = badge.GetComponent<engine::Image>();
    const auto* text = coins->GetComponent<engine::Text>();
    // The size is taken from the badge, the parent of the digits, and not from the text, whose
    // extent depends on what it says.
    const std::optional<engine::Bounds> bounds = harness->WorldBoundsOf(badge);
    return {text->text, picture && picture->sprite ? picture->sprite->ResourcePath() : "", text->color, text->fontSize,
            bounds ? bounds->Size() : engine::Vec2{}};
  }

  // Holds only the station loaded last; each call of AtStation replaces it.
  std::unique_ptr<engine::Harness> harness;
};

TEST_F(CoinCounterTest, EveryStationShowsTheBalanceInTheSameBadge) {
  const Shown counter = AtStation(1, game::BuildIndex::kCounter);
  EXPECT_EQ(counter.text, "1234");
  EXPECT_EQ(counter.badge, "CounterScene/Hud/CoinBadge");
  struct Case {
    const char* station;
    int level;
    int buildIndex;
  };
  for (const Case& c : {Case{"ATM", 11, game::BuildIndex::kAtm}, Case{"cafeteria", 21, game::BuildIndex::kCafeteria}}) {
    SCOPED_TRACE(c.station);
    const Shown here = AtStation(c.level, c.buildIndex);
    EXPECT_EQ(here.text, "1234");
    EXPECT_EQ(here.badge, counter.badge);
    EXPECT_EQ(here.color, counter.color);
    EXPECT_EQ(here.fontSize, counter.fontSize);
    // Sizes come from computed world bounds, so they get a small tolerance where the other
    // properties must match exactly.
    EXPECT_NEAR(here.size.x, counter.size.x, 1e-3f);
    EXPECT_NEAR(here.size.y, counter.size.y, 1e-3f);
  }
}

}  // namespace
