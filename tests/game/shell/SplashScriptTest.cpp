#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/effects/Animation.h"
#include "game/RegisterGame.h"

namespace {

TEST(SplashScriptTest, PlaysTheLogoThenOpensTheGridAfterTwoAndAHalfSeconds) {
  engine::RegisterEngineComponents();
  game::RegisterGame();
  engine::Harness harness(engine::Harness::Setup{.draw = false});
  harness.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "shell" / "splash.json");
  engine::GameObject& logo = *harness.Find("companyLogo");

  harness.Frames(1);
  EXPECT_TRUE(logo.GetComponent<engine::Animation>()->IsPlaying());
  harness.Seconds(0.5f);
  EXPECT_NEAR(logo.transform.localScale.x, 0.7f, 0.05f) << "the logo grows as its clip says";

  // Started in frame 1; the float clock first reaches 2.5 s later in frame 152, where the
  // asynchronous load is asked for, and it lands one frame after.
  harness.Frames(152 - 31);
  EXPECT_EQ(harness.BuildIndex(), -1);
  harness.Frames(1);
  EXPECT_EQ(harness.BuildIndex(), 1);
}

}  // namespace
