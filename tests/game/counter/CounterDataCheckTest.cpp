/*
 * Runs the counter desk's data checks on its real scene file, without starting a game. The
 * untouched scene must give no problems; then one part at a time is spoilt in the loaded objects,
 * and the first message must name it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/RunApp.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/stations/counter/CounterDataCheck.h"
#include "game/stations/counter/KeyBoard.h"
#include "game/toolkit/money/DrawerCheck.h"

namespace {

// Searches depth first, testing an object before its children, and gives the first match or null.
// The tree keeps ownership, so the pointer is good only as long as the loaded roots are.
engine::GameObject* Named(const game::SceneRoots& objects, const std::string& name) {
  for (const auto& object : objects) {
    if (object->name == name) return object.get();
    if (engine::GameObject* inside = Named(object->Children(), name)) return inside;
  }
  return nullptr;
}

class CounterDataCheckTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }

 public:
  // The game's own desk, read as the scene check reads it.
  game::SceneRoots desk = engine::ReadSceneFile(engine::GameAssetPaths().ScenesFolder() / "3-counter.json");
  // Public like desk, because the spoil functions reach both through a CounterDataCheckTest
  // reference, which protected access would not allow from a derived test class. The scene must
  // still hold "CounterScene" with its KeyBoard.
  game::KeyBoard& Desk() const { return *Named(desk, "CounterScene")->GetComponent<game::KeyBoard>(); }
  // Drawer problems come before the counter's own, which decides what front() gives in the test of
  // spoilt parts.
  std::vector<std::string> Problems() const {
    std::vector<std::string> all = game::DrawerProblems(desk);
    for (std::string& p : game::CounterDataProblems(desk)) all.push_back(std::move(p));
    return all;
  }
};

TEST_F(CounterDataCheckTest, TheDeskOfTheBuildIsPlayable) {
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(CounterDataCheckTest, EachSpoiltPartIsNamed) {
  struct Case {
    const char* name;
    std::function<void(CounterDataCheckTest&)> spoil;
    std::string problem;
  } cases[] = {
      {"a compartment renamed", [](CounterDataCheckTest& t) { Named(t.desk, "P5")->name = "P6"; },
       "\"CounterScene\" files notes of 5 into \"P5\", which the scene does not have"},
      {"two fields swapped", [](CounterDataCheckTest& t) { std::swap(t.Desk().Form5[0], t.Desk().Form5[1]); },
       "form 5: its fields are not the panel's widgets in typing order"},
      {"a field of another form", [](CounterDataCheckTest& t) { t.Desk().Form2[0] = t.Desk().Form1[0]; },
       "form 2: its fields are not the panel's widgets in typing order"},
      {"a shown widget missing",
       [](CounterDataCheckTest& t) { Named(t.Desk().FormsSelect[3]->Children(), "Gender")->name = "Sex"; },
       "form 3: no text widget \"Gender\" on the panel"},
      {"panels out of place",
       [](CounterDataCheckTest& t) { std::swap(t.Desk().FormsSelect[6], t.Desk().FormsSelect[7]); },
       "form 6: FormsSelect has no panel \"Form6\" in its place"},
      {"a price below zero",
       [](CounterDataCheckTest& t) { Named(t.desk, "Amount1")->GetComponent<engine::Text>()->text = "-2147483648"; },
       "the shop's \"Amount1\" is not a price from 0 to 100000"},
      {"a price that is no number",
       [](CounterDataCheckTest& t) { Named(t.desk, "Amount3")->GetComponent<engine::Text>()->text = "lots"; },
       "the shop's \"Amount3\" is not a price from 0 to 100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read afresh for each case, or the damage of the case before would still be there and could
    // be reported first.
    desk = engine::ReadSceneFile(engine::GameAssetPaths().ScenesFolder() / "3-counter.json");
    c.spoil(*this);
    std::vector<std::string> problems = Problems();
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_FALSE(problems.empty());
    // One spoilt part may lead to several messages; the first is compared and later ones are
    // allowed.
    EXPECT_EQ(problems.front(), c.problem);
  }
}

}  // namespace
