#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/RunApp.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneFile.h"
#include "game/RegisterGame.h"
#include "game/stations/lobby/HighSchool.h"
#include "game/stations/lobby/LobbyDataCheck.h"

namespace {

using Roots = std::vector<std::unique_ptr<engine::GameObject>>;

class LobbyDataCheckTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }
  static std::filesystem::path Scene(const char* file) { return engine::GameAssetPaths().ScenesFolder() / file; }

  static game::HighSchool& Lobby(const Roots& roots) {
    for (const auto& root : roots)
      if (auto* lobby = root->GetComponent<game::HighSchool>()) return *lobby;
    throw std::runtime_error("no HighSchool");
  }
};

TEST_F(LobbyDataCheckTest, TheGamesScenesArePlayable) {
  EXPECT_EQ(game::LobbyDataProblems(Scene("1-level-selection.json"), Scene("2-lobby.json")),
            std::vector<std::string>{});
}

struct DataCase {
  const char* name;
  std::function<void(game::HighSchool&)> spoil;
  std::vector<std::string> problems;
};

TEST_F(LobbyDataCheckTest, RefusesLobbyDataALevelCannotBePlayedWith) {
  const DataCase cases[] = {
      {"a template too few",
       [](game::HighSchool& lobby) { lobby.Customers.pop_back(); },
       // levels 36 to 49 bring four customers; 41 is a cafeteria level
       [] {
         std::vector<std::string> levels;
         for (int level = 36; level <= 49; ++level)
           if (level != 41)
             levels.push_back("level " + std::to_string(level) +
                              " asks the lobby for 4 customers, but it has 3 character templates");
         return levels;
       }()},
      {"a template without a character number",
       [](game::HighSchool& lobby) { lobby.Customers[2]->name = "Custom"; },
       {"lobby customer template 2 \"Custom\" has no character number as the fifth character of its name"}},
      {"an empty template",
       [](game::HighSchool& lobby) { lobby.Customers[4] = nullptr; },
       {"lobby customer template 4 is empty"}},
  };
  for (const DataCase& c : cases) {
    SCOPED_TRACE(c.name);
    Roots selection = engine::ReadSceneFile(Scene("1-level-selection.json"));
    Roots lobby = engine::ReadSceneFile(Scene("2-lobby.json"));
    c.spoil(Lobby(lobby));
    EXPECT_EQ(game::LobbyDataProblems(selection, lobby), c.problems);
  }
}

}  // namespace
