/*
 * Checks the lobby data check from both sides: the scene files in the game's own folder must give
 * no problems, and scenes with one part spoilt in memory must give exactly the listed messages.
 * Each spoilt case loads both files afresh, changes one object reached through the component
 * search, and passes the loaded roots to the check. Component types are registered once for the
 * suite, before a scene is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/RunApp.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneFile.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/stations/lobby/HighSchool.h"
#include "game/stations/lobby/LobbyDataCheck.h"

namespace {

using Roots = std::vector<std::unique_ptr<engine::GameObject>>;

template <class C>
C* FindComponent(const Roots& objects, const std::function<bool(const C&)>& wanted) {
  for (const auto& object : objects) {
    if (C* c = object->GetComponent<C>(); c && wanted(*c)) return c;
    // C is deduced here from the type of wanted. A caller passing a bare lambda has to name C,
    // because a lambda does not match std::function in deduction.
    if (C* inside = FindComponent(object->Children(), wanted)) return inside;
  }
  return nullptr;
}

// The game's own level grid and lobby, read as the scene check reads them, one part spoilt.
struct Scenes {
  Roots selection = engine::ReadSceneFile(engine::GameAssetPaths().ScenesFolder() / "1-level-selection.json");
  Roots lobbyRoots = engine::ReadSceneFile(engine::GameAssetPaths().ScenesFolder() / "2-lobby.json");

  game::HighSchool& Lobby() const {
    return *FindComponent<game::HighSchool>(lobbyRoots, [](const game::HighSchool&) { return true; });
  }
  // Const covers the list of roots, not the objects they own, so a case can still change the
  // button it gets.
  game::BtnsLevel& Level(int number) const {
    auto* button = FindComponent<game::BtnsLevel>(
        selection, [number](const game::BtnsLevel& b) { return b.unlockMeAt == number; });
    if (!button) throw std::runtime_error("no level button " + std::to_string(number));
    return *button;
  }
};

class LobbyDataCheckTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }
};

TEST_F(LobbyDataCheckTest, TheGamesScenesArePlayable) {
  const auto folder = engine::GameAssetPaths().ScenesFolder();
  EXPECT_EQ(game::LobbyDataProblems(folder / "1-level-selection.json", folder / "2-lobby.json"),
            std::vector<std::string>{});
}

struct DataCase {
  const char* name;
  std::function<void(Scenes&)> spoil;
  // An empty list means the change must be accepted, as for level 11, which asks for nine
  // customers.
  std::vector<std::string> problems;
};

TEST_F(LobbyDataCheckTest, RefusesLobbyDataALevelCannotBePlayedWith) {
  const DataCase cases[] = {
      {"a template too few", [](Scenes& s) { s.Lobby().Customers.pop_back(); },
       // levels 36 to 49 bring four customers; 41 is a cafeteria level
       [] {
         // Built in level order because comparing vectors is order-sensitive: 36 to 40, then 42 to
         // 49, thirteen messages.
         std::vector<std::string> levels;
         for (int level = 36; level <= 49; ++level)
           if (level != 41)
             levels.push_back("level " + std::to_string(level) +
                              " asks the lobby for 4 customers, but it has 3 character templates");
         return levels;
       }()},
      {"a template without a character number",
       [](Scenes& s) { s.Lobby().Customers[2]->name = "Custom"; },
       {"lobby customer template 2 \"Custom\" has no character number as the fifth character of its name"}},
      {"an empty template",
       [](Scenes& s) { s.Lobby().Customers[4] = nullptr; },
       {"lobby customer template 4 is empty"}},
      {"a lobby level without customers",
       [](Scenes& s) { s.Level(7).Customer = 0; },
       {"level 7 brings no customers to the lobby"}},
      {"an ATM level with more customers than templates", [](Scenes& s) { s.Level(11).Customer = 9; }, {}},
  };
  for (const DataCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded inside the loop so that one case's damage cannot reach the next.
    Scenes scenes;
    c.spoil(scenes);
    EXPECT_EQ(game::LobbyDataProblems(scenes.selection, scenes.lobbyRoots), c.problems);
  }
}

}  // namespace
