#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"

// What `dump`, `tap-object` and `drag` find and report: summary fields at the top level for world
// sprites and interface elements alike, and names found as the game finds them.

namespace engine {
namespace {

using nlohmann::json;

class AutomationLookupTest : public ::testing::Test {
 protected:
  AutomationLookupTest() {
    RegisterEngineComponents();
    game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "automation-lookup.json");
    game.Frames(1);
  }

  json Dump(const std::string& path) {
    GameObject* object = game.Find(path);
    return object ? game.Dump(*object) : json();
  }

  Harness game;
};

struct SummaryField {
  const char* object;
  const char* field;
  json expected;
};

// 1350 x 900 pixels show 9 world units of height: 100 pixels are one unit, on the canvas too.
TEST_F(AutomationLookupTest, SummaryFieldsStandAtTheTopLevelForSpritesImagesAndTexts) {
  const SummaryField fields[] = {
      {"Star", "sprite", "Fixture/Star"},
      {"Star", "tint", {0.0, 0.0, 1.0, 1.0}},
      {"Star", "sortingOrder", 3},
      {"Badge", "sprite", "Fixture/Button"},
      {"Badge", "tint", {0.0, 1.0, 0.0, 1.0}},
      {"Badge", "size", {2.0, 1.0}},
      {"Badge", "bounds", {{"min", {-4.0, 1.5}}, {"max", {-2.0, 2.5}}}},
      {"Caption", "text", "Hello"},
      {"Caption", "textColor", {1.0, 1.0, 0.0, 1.0}},
      {"Caption", "size", {4.0, 1.0}},
  };
  for (const SummaryField& f : fields) {
    json dump = Dump(f.object);
    EXPECT_EQ(dump[f.field], f.expected) << f.object << "." << f.field << " in " << dump.dump();
  }
}

struct Lookup {
  const char* path;
  json parent;  // of the object found; null: none found
};

TEST_F(AutomationLookupTest, ANameFindsTheFirstActiveObjectElseTheFirstInactiveAndAPathReachesADescendant) {
  const Lookup lookups[] = {
      {"StudentName", "Row"},             // the open form's, though a closed form comes first
      {"Form2/StudentName", "Row"},       // a descendant, not only a child
      {"Form3/StudentName", "Form3"},     // inside a closed form, when asked for by path
      {"Form1", "Canvas"},                // only an inactive one of the name
      {"Form2/Row/StudentName", "Row"},
      {"Form9/StudentName", nullptr},
      {"Form2/Nobody", nullptr},
      {"Form2/", nullptr},
  };
  for (const Lookup& l : lookups) {
    json dump = Dump(l.path);
    EXPECT_EQ(dump.is_null() ? json() : dump["parent"], l.parent) << l.path;
  }

  game.Find("Form2")->SetActive(false);
  EXPECT_EQ(Dump("StudentName")["parent"], "Form1") << "with every form closed, the first of them";
}

}  // namespace
}  // namespace engine
