/*
 * Checks that the cafeteria data check finds nothing wrong with the game's own scene and reports
 * exactly the expected problem when one part is spoilt. Each case loads the scene anew, changes it
 * in memory and compares the whole list of messages, so an extra message fails as much as a
 * missing one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/RunApp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/stations/cafeteria/Cafeteria.h"
#include "game/stations/cafeteria/CafeteriaDataCheck.h"
#include "game/toolkit/SceneData.h"

namespace {

// The object of that name, to be spoilt in place.
engine::GameObject* Find(const game::SceneRoots& objects, const std::string& name) {
  // Searches depth first, an object before its children, so the first match in that order wins
  // when names repeat. The pointer is borrowed from the tree and lasts only as long as the roots
  // do.
  for (const auto& object : objects) {
    if (object->name == name) return object.get();
    if (engine::GameObject* inside = Find(object->Children(), name)) return inside;
  }
  return nullptr;
}

// The game's own cafeteria, read as the scene check reads it, one part spoilt.
struct Scene {
  game::SceneRoots roots = engine::ReadSceneFile(engine::GameAssetPaths().ScenesFolder() / "5-cafeteria.json");

  // Const protects only the list of roots, not the objects it points to, so a case can spoil the
  // scene through a const reference. A missing name throws, which fails the test with the name in
  // the message.
  engine::GameObject& Named(const std::string& name) const {
    engine::GameObject* object = Find(roots, name);
    if (!object) throw std::runtime_error("no " + name);
    return *object;
  }
  game::Cafeteria& Controller() const { return *Named("Cafeteria").GetComponent<game::Cafeteria>(); }
};

class CafeteriaDataCheckTest : public testing::Test {
 protected:
  // Runs once before the tests, since a scene file can only be read into components whose types
  // are registered.
  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }
};

TEST_F(CafeteriaDataCheckTest, TheGamesCafeteriaIsPlayableAndEachSpoiltPartIsNamed) {
  struct Case {
    const char* name;
    std::function<void(const Scene&)> spoil;
    std::vector<std::string> problems;
  };
  // The price cases cover text without a number, a number with a fraction, and the smallest 32-bit
  // integer, whose sign cannot be flipped without overflow.
  const Case cases[] = {
      {"as built", [](const Scene&) {}, {}},
      {"a price in words",
       [](const Scene& s) { s.Named("P3").GetComponent<engine::Text>()->text = "three"; },
       {"the price label P3 holds no price from 0 to 100000"}},
      {"a price with a decimal point",
       [](const Scene& s) { s.Named("P5").GetComponent<engine::Text>()->text = "2.5"; },
       {"the price label P5 holds no price from 0 to 100000"}},
      {"a price below zero",
       [](const Scene& s) { s.Named("P2").GetComponent<engine::Text>()->text = "-2147483648"; },
       {"the price label P2 holds no price from 0 to 100000"}},
      {"a twin beside its dish",
       [](const Scene& s) { s.Named("DealD6").transform.localPosition.x += 1; },
       {"the twin of cafeteria dish Deal6 does not stand over it"}},
      {"a dish picture missing",
       [](const Scene& s) { s.Controller().Images.pop_back(); },
       {"the cafeteria's Images do not picture eight dishes"}},
      {"a bubble with one picture",
       [](const Scene& s) {
         // Only the renderer goes; the object stays in the bubble, so the check has to look for
         // pictures and not just count children.
         engine::GameObject& picture = s.Named("Picture2");
         picture.DestroyComponent(*picture.GetComponent<engine::SpriteRenderer>());
       },
       {"the cafeteria's customer template has no bubble with two pictures as its child 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built inside the loop so that damage from one case cannot show up in the next.
    Scene scene;
    c.spoil(scene);
    EXPECT_EQ(game::CafeteriaDataProblems(scene.roots), c.problems);
  }
}

}  // namespace
