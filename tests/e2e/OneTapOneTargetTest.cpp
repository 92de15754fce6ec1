#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/GameManager.h"
#include "game/shell/LobbyRoster.h"
#include "game/shell/SelectionS.h"
#include "tests/game/cafeteria/CafeteriaTest.h"
#include "tests/game/counter/CounterTest.h"
#include "tests/game/shell/MenuTest.h"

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

// Counts the frames in which the world was pressed, as every station's own hit test asks.
class WorldPresses : public engine::ComponentOf<WorldPresses, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "WorldPresses";
  explicit WorldPresses(int* count = nullptr) : count_(count) {}
  void Update() override { *count_ += engine::GameInput().PointerPressedOnWorld(); }

 private:
  int* count_;
};

class EveryButtonTest : public menutest::MenuTest {
 protected:
  // The scene a little way in, with every level open, a level chosen and a roster from the lobby.
  void OpenScene(int buildIndex) {
    NewProcess(true);
    Settings().SetInt("level", 50);  // every level button open
    game::SelectionS::MyBtnNumber = 1;
    game::BtnsLevel::NumbersOfCustomers = 1;
    game::BtnsLevel::NumbersOfCoins = 10;
    game::LobbyRoster::CustomerRandNo = {1};
    game::LobbyRoster::AllCustomers = {{1, {1}}};
    harness->LoadBuildIndex(buildIndex);
    harness->Seconds(4);
  }
  std::vector<engine::Button*> TopmostButtons() {
    std::vector<engine::Button*> buttons;
    const engine::CameraView view = harness->Game().GetRenderer()->MainView();
    harness->GetScene().Walk([&](engine::GameObject& o) {
      auto* button = o.GetComponent<engine::Button>();
      const std::optional<engine::Bounds> bounds = button ? harness->WorldBoundsOf(o) : std::nullopt;
      if (button && button->IsPressable() && bounds &&
          engine::GameUi().ButtonAt(harness->GetScene(), view, harness->WorldToPixel(bounds->Center())) == button)
        buttons.push_back(button);
      return true;
    });
    return buttons;
  }
};

// Every button a child can see, in every scene, pressed at its centre with a quick click: its own
// press calls run and nothing else does, neither another button nor the world below it.
TEST_F(EveryButtonTest, AClickOnAButtonPressesThatButtonOnly) {
  for (int scene = 0; scene <= 6; ++scene) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    OpenScene(scene);
    const size_t count = TopmostButtons().size();
    for (size_t i = 0; i < count; ++i) {
      OpenScene(scene);
      std::vector<engine::Button*> buttons = TopmostButtons();
      if (i >= buttons.size()) break;
      const std::string name = buttons[i]->gameObject().name;
      int clicks = 0, world = 0;
      harness->GetScene().Walk([&clicks](engine::GameObject& o) {
        if (auto* button = o.GetComponent<engine::Button>()) button->AddListener([&clicks] { ++clicks; });
        return true;
      });
      harness->GetScene().AddRoot(std::make_unique<engine::GameObject>("Probe")).AddComponent<WorldPresses>(&world);
      harness->ClickObject(name);
      EXPECT_EQ(clicks, 1) << name;
      EXPECT_EQ(world, 0) << name << ": the world took the press too";
    }
  }
}

}  // namespace
