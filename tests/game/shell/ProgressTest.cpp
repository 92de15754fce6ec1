/*
 * Checks how progress is stored and read: which level a finished one unlocks, how a bad stored
 * level is read, the coin balance and the station of each level. The functions under test take no
 * settings as an argument; they work on the game of the harness alive at the time, so a harness
 * must exist before they are called. Only the routing test needs none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "game/shell/Progress.h"
#include "game/shell/SceneRouting.h"

namespace {

using game::BuildIndex;

// With stored 10, finishing 10 gives 11, while finishing 3 leaves 10. A `finished` of 0 means no
// level was chosen.
struct UnlockCase {
  const char* name;
  std::optional<int32_t> stored;  // "level" before; none: never written
  int32_t finished;
  int32_t expected;  // "level" after
};

// The unlock step reads an absent "level" as 0, the grid as 1; only the former may store 1.
constexpr UnlockCase kUnlockCases[] = {
    {"fresh install, level 1", std::nullopt, 1, 2}, {"fresh install, no level chosen yet", std::nullopt, 0, 1},
    {"highest unlocked level", 10, 10, 11},         {"earlier level changes nothing", 10, 3, 10},
    {"level 49 opens the last one", 49, 49, 50},    {"level 50 is the end", 50, 50, 50},
    {"above 50 stores nothing more", 60, 60, 60},   {"above 50, earlier level", 60, 3, 60},
};

TEST(UnlockStep, StoresTheNextLevelOnlyAfterTheHighestOneUpToFifty) {
  for (const UnlockCase& c : kUnlockCases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case, so that "level" is absent until the case stores it.
    engine::Harness harness;
    engine::SettingsStore& settings = harness.Game().GetSettings();
    if (c.stored) settings.SetInt("level", *c.stored);
    game::UnlockAfterFinishing(c.finished);
    EXPECT_TRUE(settings.HasKey("level"));
    EXPECT_EQ(settings.GetInt("level"), c.expected);
  }
}

// A hand-edited "level" of 0 or below must not lock level 1 with the rest; the log says why the
// value was not used as stored.
TEST(LevelLock, AStoredLevelBelowOneReadsAsOne) {
  for (int32_t stored : {0, -7, INT32_MIN}) {
    SCOPED_TRACE(stored);
    engine::Harness harness;
    harness.Game().GetSettings().SetInt("level", stored);
    // Empties the log, so that the lines counted below come from the two lock checks alone.
    harness.Game().GetLog().Take();
    EXPECT_TRUE(game::IsLevelUnlocked(1));
    EXPECT_FALSE(game::IsLevelUnlocked(2));
    std::vector<engine::LogLine> lines = harness.Game().GetLog().Take();
    // Also guards lines[0], which needs at least one line.
    ASSERT_EQ(lines.size(), 1u) << "logged once, not once a button";
    EXPECT_EQ(lines[0].text, "stored \"level\" " + std::to_string(stored) + " reads as 1");
  }
}

TEST(CoinBalance, ReadsZeroWhenAbsentAndIsStoredAtOnce) {
  engine::Harness harness;
  EXPECT_EQ(game::LoadCoinBalance(), 0);
  game::SaveCoinBalance(135);
  // Read from the settings directly, so the check does not lean on LoadCoinBalance to confirm what
  // was saved.
  EXPECT_EQ(harness.Game().GetSettings().GetInt("coins"), 135);
  EXPECT_EQ(game::LoadCoinBalance(), 135);
}

TEST(LevelRouting, SendsEveryLevelToItsStation) {
  // The same levels carry the cash machine and cafeteria badges in the level selection test; a
  // change to the routing has to reach both lists.
  const std::set<int32_t> atm{11, 31, 50}, cafeteria{21, 41};
  for (int32_t level = 1; level <= 50; ++level) {
    int32_t expected = atm.contains(level)         ? BuildIndex::kAtm
                       : cafeteria.contains(level) ? BuildIndex::kCafeteria
                                                   : BuildIndex::kLobby;
    EXPECT_EQ(game::StationOfLevel(level), expected) << "level " << level;
  }
  // Numbers outside 1 to 50 fall through to the lobby, including 0, the value before any level is
  // chosen.
  EXPECT_EQ(game::StationOfLevel(51), BuildIndex::kLobby);
  EXPECT_EQ(game::StationOfLevel(0), BuildIndex::kLobby);
}

}  // namespace
