/*
 * Tests when the rating prompt asks and what each answer does to its stored counts. The counts
 * live in the settings store and not in the prompt object, so building a new prompt over the same
 * harness stands for another start of the game. Answers are given by tapping the drawn buttons,
 * and the results are read from the settings, the opened links and the game clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "sdk/rating/HouseRatePrompt.h"

namespace sdk {
namespace {

constexpr const char* kStoreLink = "market://details?id=com.busyoffice.game";

class RatePromptTest : public ::testing::Test {
 protected:
  RatePromptTest() : harness(Registered()) {
    harness.LoadSceneFile(std::string(BUSY_TEST_FIXTURES) + "/empty-room.json");
  }

  // One start of the game: the package begins, counting the launch.
  std::unique_ptr<HouseRatePrompt> Launch() {
    engine::Runtime& game = harness.Game();
    // The rules ask for two launches and two events; constructing the prompt counts one launch.
    return std::make_unique<HouseRatePrompt>(HouseRatePrompt::Rules{2, 2, kStoreLink}, game.GetSettings(),
                                             game.GetPlatform(), game.GetOverlays());
  }
  // Launched twice with two events: the prompt is due.
  std::unique_ptr<HouseRatePrompt> LaunchWhenDue() {
    // The first prompt is a temporary that is gone by the end of this line; its launch and event
    // stay in the settings, so the second launch brings both counts to 2.
    Launch()->AddCustomEvent();
    auto prompt = Launch();
    prompt->AddCustomEvent();
    return prompt;
  }
  void TapDialog(RatePromptChoice choice) {
    const engine::CameraView view = harness.Game().GetRenderer()->MainView();
    RatePromptLayout layout = RatePromptLayoutOf(view);
    // Refers into the local layout, which therefore has to stay alive until the tap is made.
    const engine::PixelRect& r = choice == RatePromptChoice::Rate ? layout.rateButton : layout.laterButton;
    harness.Tap(view.PixelToWorld({r.x + r.w * 0.5f, r.y + r.h * 0.5f}));
  }
  // A key that was never written reads as its own absent value.
  int32_t Stored(RatePromptKey key) { return harness.Game().GetSettings().GetInt(key.name, key.absent); }
  float Clock() { return harness.Game().GetClock().Time(); }

  engine::Harness harness;

 private:
  // Runs while the harness is being constructed, so the components are registered before any scene
  // is loaded.
  static engine::Harness::Setup Registered() {
    engine::RegisterEngineComponents();
    return {.draw = false};
  }
};

TEST_F(RatePromptTest, AsksOnlyOnceEnoughLaunchesAndEventsHaveCome) {
  {
    // Two events are enough, but only one launch has been counted. The scope ends this prompt
    // before the second launch begins.
    auto first = Launch();
    first->AddCustomEvent();
    first->AddCustomEvent();
    first->ShowIfDue();
    EXPECT_FALSE(first->DialogShowing()) << "one launch is too few";
  }
  auto second = Launch();
  second->ShowIfDue();
  EXPECT_TRUE(second->DialogShowing());
  // The dialog holds the game while it asks.
  const float before = Clock();
  harness.Frames(10);
  EXPECT_EQ(Clock(), before);
  for (const auto& [key, value] : harness.Game().GetSettings().Entries())
    EXPECT_EQ(key.rfind("ratePrompt.", 0), 0u) << key << " is not the package's own key";
}

TEST_F(RatePromptTest, LaterStartsBothCountsAgain) {
  auto prompt = LaunchWhenDue();
  prompt->ShowIfDue();
  TapDialog(RatePromptChoice::Later);
  EXPECT_FALSE(prompt->DialogShowing());
  EXPECT_EQ(Stored(rate_prompt_keys::kLaunches), 0);
  EXPECT_EQ(Stored(rate_prompt_keys::kEvents), 0);
  // Both counts are back at 0, so the same prompt is no longer due.
  prompt->ShowIfDue();
  EXPECT_FALSE(prompt->DialogShowing());
  EXPECT_TRUE(harness.Game().GetPlatform().OpenedLinks().empty());
  const float before = Clock();
  harness.Frames(1);
  EXPECT_GT(Clock(), before) << "the game runs again";
}

TEST_F(RatePromptTest, RateOpensTheStoreLinkAndNeverAsksAgain) {
  auto prompt = LaunchWhenDue();
  prompt->ShowIfDue();
  TapDialog(RatePromptChoice::Rate);
  EXPECT_FALSE(prompt->DialogShowing());
  EXPECT_EQ(harness.Game().GetPlatform().OpenedLinks(), std::vector<std::string>{kStoreLink});
  prompt.reset();
  // Two more launches and events would make the prompt due again, so only the remembered answer
  // can keep it quiet.
  auto later = LaunchWhenDue();
  later->ShowIfDue();
  EXPECT_FALSE(later->DialogShowing());
}

}  // namespace
}  // namespace sdk
