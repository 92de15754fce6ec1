#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/RunApp.h"
#include "engine/scene/SceneFile.h"
#include "game/RegisterGame.h"
#include "game/toolkit/TouchTargets.h"

namespace {

// A room with buttons of every class, each just above or below its size, read as the scene check
// reads a scene: only what a small finger would miss is reported.
TEST(TouchTargetsTest, ReportsOnlyWhatIsSmallerThanItsClassAllows) {
  engine::RegisterEngineComponents();
  game::RegisterGame();
  const game::SceneRoots room =
      engine::ReadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "toolkit" / "touch-targets.json");
  struct Case {
    const char* name;
    float viewSize;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"as the scene camera sees it",
       0,
       {"\"SmallBtn\" is 120 px across, less than the 125 px a button needs",
        "\"Drawer\" is 108 px across, less than the 125 px a button needs"}},
      {"once the camera has zoomed in", 4, {"\"SmallBtn\" is 120 px across, less than the 125 px a button needs"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(game::TouchTargetProblems(room, c.viewSize), c.problems);
  }
}

}  // namespace
