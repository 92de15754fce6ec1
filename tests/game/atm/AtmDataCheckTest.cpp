/*
 * Tests the check that says whether the ATM levels can be played. It must find nothing wrong in
 * the game's own scenes, and exactly the expected messages when one value in them is changed in
 * memory. Each case reads both scenes afresh, so a change never reaches the next case or the files
 * on disk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/RunApp.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/stations/atm/AtmDataCheck.h"

namespace {

using Roots = std::vector<std::unique_ptr<engine::GameObject>>;

// Searches depth first, a parent before its children, and returns the first match, so with
// duplicate names the earlier one in file order wins. The result is still owned by the tree and is
// null when nothing matches.
engine::GameObject* FindIn(const Roots& objects, const std::string& name) {
  for (const auto& object : objects) {
    if (object->name == name) return object.get();
    if (engine::GameObject* inside = FindIn(object->Children(), name)) return inside;
  }
  return nullptr;
}

// The game's own level grid and ATM, read as the scene check reads them, one part spoilt.
struct Scenes {
  Roots selection = engine::ReadSceneFile(engine::GameAssetPaths().ScenesFolder() / "1-level-selection.json");
  Roots atm = engine::ReadSceneFile(engine::GameAssetPaths().ScenesFolder() / "4-atm.json");

  // Throws where FindIn would return null, so a missing object ends the test with its name. The
  // object can be changed although the method is const, because a const unique_ptr still gives
  // access to a mutable object.
  engine::GameObject& Named(const Roots& roots, const std::string& name) const {
    engine::GameObject* object = FindIn(roots, name);
    if (!object) throw std::runtime_error("no " + name);
    return *object;
  }
  // The named object must carry the component, because the result of GetComponent is dereferenced
  // unchecked.
  game::BtnsLevel& Level(int number) const {
    return *Named(selection, "Level" + std::to_string(number)).GetComponent<game::BtnsLevel>();
  }
  engine::Button& Key(const std::string& name) const { return *Named(atm, name).GetComponent<engine::Button>(); }
};

class AtmDataCheckTest : public testing::Test {
 protected:
  // Runs once before the tests of this suite, since reading a scene needs the component types to
  // be registered.
  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }
};

TEST_F(AtmDataCheckTest, TheGamesScenesArePlayable) {
  const auto folder = engine::GameAssetPaths().ScenesFolder();
  EXPECT_EQ(game::AtmDataProblems(folder / "1-level-selection.json", folder / "4-atm.json"),
            std::vector<std::string>{});
}

struct DataCase {
  const char* name;
  std::function<void(Scenes&)> spoil;
  // The complete list in order, so an extra message fails the case too. An empty list means the
  // change must be accepted.
  std::vector<std::string> problems;
};

TEST_F(AtmDataCheckTest, RefusesAtmDataALevelCannotBePlayedWith) {
  const DataCase cases[] = {
      {"a fourth customer",
       [](Scenes& s) { s.Level(50).Customer = 4; },
       {"level 50 brings 4 customers to the ATM's three machines"}},
      {"nobody",
       [](Scenes& s) { s.Level(11).Customer = 0; },
       {"level 11 brings 0 customers to the ATM's three machines"}},
      {"a lobby level is not the ATM's", [](Scenes& s) { s.Level(12).Customer = 4; }, {}},
      {"a digit key calling something else",
       [](Scenes& s) { s.Key("Key7").onClick.front().method = "Typed"; },
       {"the ATM keypad has no key for 7 among its first 13 children"}},
      {"no enter key",
       [](Scenes& s) { s.Key("KeyEnter").onClick.clear(); },
       {"the ATM keypad has no key calling EnterBtn among its first 13 children"}},
  };
  for (const DataCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenes scenes;
    c.spoil(scenes);
    EXPECT_EQ(game::AtmDataProblems(scenes.selection, scenes.atm), c.problems);
  }
}

}  // namespace
