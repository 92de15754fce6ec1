#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Bounds.h"
#include "game/shell/GameManager.h"
#include "tests/game/cafeteria/CafeteriaTest.h"
#include "tests/game/counter/CounterTest.h"

// A dialog's button sits over the popup's buttons; a quick click (press and release in one frame)
// closes the dialog and must not also press what the dialog uncovered.

namespace {

bool Covers(engine::Harness& game, const std::string& upper, const std::string& lower) {
  std::optional<engine::Bounds> top = game.WorldBoundsOf(*game.Find(upper));
  std::optional<engine::Bounds> under = game.WorldBoundsOf(*game.Find(lower));
  return top && under && under->Contains(top->Center());
}

class RateBoxOverThePopupTest : public countertest::CounterTest {
 protected:
  void UntilRateBox() {
    game::GameManager::Instance().currentaddnumber = 0;  // the box comes on every other completed level
    OpenDesk({{1, {2}}});
    ServeForm();
    RunUntil([this] { return Object("RateUsBox").ActiveInHierarchy(); }, "the rate box");
  }
};

TEST_F(RateBoxOverThePopupTest, EitherAnswerClosesTheBoxAndPressesNothingUnderIt) {
  for (const char* answer : {"NoBtn", "YesBtn"}) {
    SCOPED_TRACE(answer);
    UntilRateBox();
    int sceneLoads = 0;
    harness->Game().GetScenes().OnSceneLoaded([&sceneLoads](int) { ++sceneLoads; });
    ASSERT_TRUE(Covers(*harness, answer, "NextBtn") || Covers(*harness, answer, "ReplayBtn"))
        << "the case that matters: the answer lies over a popup button";
    harness->ClickObject(answer);
    harness->Seconds(1);
    EXPECT_FALSE(Object("RateUsBox").ActiveInHierarchy());
    EXPECT_TRUE(Object("NextBtn").ActiveInHierarchy());
    EXPECT_EQ(sceneLoads, 0) << "neither the next level nor a replay";
    EXPECT_EQ(harness->BuildIndex(), game::BuildIndex::kCounter);
    EXPECT_EQ(harness->Game().GetSettings().GetInt("level", 1), 1);
    EXPECT_EQ(harness->Game().GetSettings().GetInt("ratePrompt.events", 0), 0);

    harness->ClickObject("NextBtn");
    harness->Seconds(1);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(harness->BuildIndex(), game::BuildIndex::kLevelSelection);
    EXPECT_EQ(harness->Game().GetSettings().GetInt("level", 1), 2);
  }
}

class PauseOverThePopupTest : public cafeteriatest::CafeteriaTest {};

TEST_F(PauseOverThePopupTest, ContinueOverTheReplayButtonOnlyClosesThePanel) {
  OpenCafeteria(1, 3);
  ServeCustomer();
  RunUntil([this] { return Cafe().Final; }, "the complete popup armed");
  harness->Seconds(1.5f);  // its buttons in place
  int sceneLoads = 0;
  harness->Game().GetScenes().OnSceneLoaded([&sceneLoads](int) { ++sceneLoads; });
  harness->ClickObject("PauseBtn");
  harness->Seconds(1);
  ASSERT_TRUE(Object("ContinueBtn").ActiveInHierarchy());
  ASSERT_TRUE(Covers(*harness, "ContinueBtn", "ReplayBtn")) << "the case that matters";
  harness->ClickObject("ContinueBtn");
  harness->Seconds(1);
  EXPECT_FALSE(Object("ContinueBtn").ActiveInHierarchy());
  EXPECT_EQ(sceneLoads, 0) << "continue does not replay the level";
  EXPECT_TRUE(Cafe().Final) << "the popup still takes its own presses";
}

}  // namespace
