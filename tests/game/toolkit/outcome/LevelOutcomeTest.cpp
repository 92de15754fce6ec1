/*
 * Follows a level from its target card through the countdown to the final popup and the buttons
 * that lead on. Each test opens a station, brings about an ending by completing the level or
 * letting its time or patience run out, and waits with ArmPopup where the buttons must be ready.
 * The results are read from the scene, the stored settings and the count of scene loads. Stored
 * values and the statics of BtnsLevel and SelectionS are set after Open and before the step that
 * uses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "tests/game/toolkit/outcome/OutcomeStage.h"

namespace game {
namespace {

class LevelOutcomeTest : public OutcomeStage {
 protected:
  bool Playing(const std::string& name) { return Object(name).GetComponent<engine::AudioSource>()->IsPlaying(); }
  // Looks at the objects named prefix1 up to prefix and last, all of which must exist. An object
  // with both a playing burst and a playing sound counts twice.
  int CountPlaying(const std::string& prefix, int last) {
    int playing = 0;
    for (int i = 1; i <= last; ++i) {
      engine::GameObject& o = Object(prefix + std::to_string(i));
      if (auto* burst = o.GetComponent<engine::ParticleSystem>()) playing += burst->IsPlaying();
      if (auto* sound = o.GetComponent<engine::AudioSource>()) playing += sound->IsPlaying();
    }
    return playing;
  }
  // Compares x and y relative to the parent and leaves z out. Buttons not on offer are expected at
  // y -7, those in use at -1.086.
  void ExpectAt(const std::string& name, engine::Vec2 local) {
    const engine::Vec3 p = Object(name).transform.localPosition;
    EXPECT_NEAR(p.x, local.x, 1e-3f) << name;
    EXPECT_NEAR(p.y, local.y, 1e-3f) << name;
  }
};

TEST_F(LevelOutcomeTest, TargetCardShowsTheLevelsGoalThenHandsOverToTheStation) {
  Open(FixtureKind::Atm);
  BtnsLevel::NumbersOfCustomers = 3;
  BtnsLevel::NumbersOfCoins = 40;
  // The card is looked for at 0.4 s and 0.6 s, which brackets its arrival, and must be gone by 2.6
  // s.
  Game().Seconds(0.4f);
  EXPECT_FALSE(Shown("TargetCard"));
  Game().Seconds(0.2f);
  EXPECT_TRUE(Shown("TargetCard"));
  EXPECT_EQ(TextOf("GetCustomer"), "3");
  EXPECT_EQ(TextOf("GetCoins"), "40");
  EXPECT_EQ(Station().afterTargetCard, 0);
  Game().Seconds(2);
  EXPECT_FALSE(Shown("TargetCard"));
  EXPECT_EQ(Station().afterTargetCard, 1);
}

TEST_F(LevelOutcomeTest, CountdownReadsWholeMinutesAndSecondsWithTwoDigits) {
  struct Reading {
    float start;
    const char* first;  // after one frame
  };
  // The clock drops the fraction and does not round: 61 is a little under 61 after one frame and
  // reads 60 whole seconds, 01:00, and 125.5 reads 125, 02:05.
  for (const Reading r : {Reading{61, "01:00"}, {125.5f, "02:05"}, {9.5f, "00:09"}, {600.5f, "10:00"}}) {
    SCOPED_TRACE(r.start);
    Open(FixtureKind::Cafeteria);
    Game().Frames(1);
    Station().num = r.start;
    Station().timerS = true;
    Game().Frames(1);
    EXPECT_EQ(TextOf("Timer"), r.first);
  }
}

// Started at 61 the clock reads 01:00 at once, and times out in the very frame that reads 00:00.
TEST_F(LevelOutcomeTest, CountdownTimesOutInTheFrameReadingZeroNotBefore) {
  Open(FixtureKind::Atm);
  Game().Frames(1);
  Station().num = 61;
  Station().timerS = true;
  Game().Frames(1);
  EXPECT_EQ(TextOf("Timer"), "01:00");
  // Counting down from 61 takes about 3600 frames, so the limit of 4000 leaves room and still ends
  // the loop if the popup does not come.
  for (int frame = 0; frame < 4000 && !Shown("FinalPopup"); ++frame) {
    ASSERT_NE(TextOf("Timer"), "00:00") << "00:00 shown before the time-out";
    Game().Frames(1);
  }
  ASSERT_TRUE(Shown("FinalPopup"));
  EXPECT_EQ(TextOf("Timer"), "00:00");
  // Time runs out on the first value below 1, where the whole seconds become 0. One frame is about
  // 0.017 s, so that value cannot be lower than about 0.983.
  EXPECT_GT(Station().num, 0.98f);
  EXPECT_FALSE(Station().timerS);
  EXPECT_EQ(Station().beforeFailedPopup, 1);
  EXPECT_EQ(PictureOf("Level Complete"), "FinalPopups/Level Failed");
  ASSERT_TRUE(ArmPopup());
  ExpectAt("TryBtn", {0.95f, -1.086f});
  // Nothing beside Try: a replay would look alike and do the same, the rate button nothing.
  ExpectAt("RateUsBtn", {-1.83f, -7});
  ExpectAt("ReplayBtn", {0.02f, -7});
}

TEST_F(LevelOutcomeTest, CompletionPaysTheLevelsCoinsOnceAndATimeOutNothing) {
  struct Case {
    const char* name;
    bool completes;
    int32_t balance;
    const char* title;
  };
  // Completion raises the balance from 40 to 65, so this level pays 25; a time-out leaves the 40
  // alone.
  for (const Case& c : {Case{"completed", true, 65, "FinalPopups/Level Complete"},
                        Case{"timed out", false, 40, "FinalPopups/Level Failed"}}) {
    SCOPED_TRACE(c.name);
    Open(FixtureKind::Atm);
    Settings().SetInt("coins", 40);
    Game().Frames(1);
    EXPECT_EQ(TextOf("LevelCoins"), "40");
    if (c.completes) {
      Station().CompleteLevel();
    } else {
      // One frame takes 1.01 to about 0.993, which is below 1 and so ends the countdown at once.
      Station().num = 1.01f;
      Station().timerS = true;
    }
    ASSERT_TRUE(ArmPopup());
    // The extra second gives a second payment the time to show up in the balance.
    Game().Seconds(1);
    EXPECT_EQ(PictureOf("Level Complete"), c.title);
    EXPECT_EQ(Settings().GetInt("coins"), c.balance);
    EXPECT_EQ(TextOf("LevelCoins"), std::to_string(c.balance));
    EXPECT_EQ(Station().TaskComplete, c.completes);
  }
}

TEST_F(LevelOutcomeTest, NextButtonUnlocksTheFollowingLevelAfterTheHighestOne) {
  struct Case {
    const char* name;
    std::optional<int32_t> stored;
    int32_t played;
    int32_t level;  // "level" after the press
  };
  // Only finishing the highest unlocked level moves the stored number: 7 played at 7 gives 8, but
  // 3 played at 10 leaves 10. With nothing stored, level 1 counts as the highest and gives 2.
  // Level 50 has none after it, so 50 stays.
  for (const Case& c : {Case{"fresh install", std::nullopt, 1, 2}, Case{"highest unlocked", 7, 7, 8},
                        Case{"an earlier level", 10, 3, 10}, Case{"the last level", 50, 50, 50}}) {
    SCOPED_TRACE(c.name);
    Open(FixtureKind::Atm);
    if (c.stored) Settings().SetInt("level", *c.stored);
    SelectionS::MyBtnNumber = c.played;
    Game().Frames(1);
    Station().CompleteLevel();
    ASSERT_TRUE(ArmPopup());
    // The default of -1 tells a missing key from a stored level, so the fresh install also proves
    // that nothing was written yet.
    EXPECT_EQ(Settings().GetInt("level", -1), c.stored.value_or(-1)) << "the popup alone must not unlock";
    Game().TapObject("NextBtn");
    EXPECT_EQ(Settings().GetInt("level"), c.level);
    // The setting changes with the press itself, whereas the scene load needs a moment to land.
    Game().Seconds(0.6f);
    EXPECT_EQ(Game().BuildIndex(), 1);
  }
}

// Pressed twice in quick succession, "NextBtn" counts one finished level and loads one scene.
TEST_F(LevelOutcomeTest, NextButtonPressedTwiceActsOnce) {
  Open(FixtureKind::Counter);
  Game().Frames(1);
  Station().FinalPopShow();
  ASSERT_TRUE(ArmPopup());
  Game().TapObject("NextBtn");
  Game().TapObject("NextBtn");
  Game().Seconds(1);
  EXPECT_EQ(sceneLoads, 1);
  EXPECT_EQ(Game().BuildIndex(), 1);
  EXPECT_EQ(Settings().GetInt("ratePrompt.events"), 1);
}

TEST_F(LevelOutcomeTest, ButtonsTakePressesOnlyOnceArmed) {
  struct Case {
    const char* name;
    FixtureKind kind;
    float wait;  // after completion, before the press
    bool acts;
  };
  // At 2.3 s the ATM's buttons are still on their way and the press must be lost; the cafeteria
  // takes one with no wait at all.
  for (const Case& c : {Case{"ATM, while the buttons move in", FixtureKind::Atm, 2.3f, false},
                        Case{"cafeteria, at once", FixtureKind::Cafeteria, 0, true}}) {
    SCOPED_TRACE(c.name);
    Open(c.kind);
    Game().Frames(1);
    Station().CompleteLevel();
    Game().Seconds(c.wait);
    Game().TapObject("NextBtn");
    Game().Seconds(0.6f);
    // No level is stored beforehand, so the mere presence of the key shows that the press was
    // acted on.
    EXPECT_EQ(Settings().HasKey("level"), c.acts);
    EXPECT_EQ(sceneLoads, c.acts ? 1 : 0);
  }
}

TEST_F(LevelOutcomeTest, RateButtonGivesTheClickAndChangesNothingElse) {
  Open(FixtureKind::Atm);
  Game().Frames(1);
  Station().CompleteLevel();
  ASSERT_TRUE(ArmPopup());
  // Taken after completion, which itself changes the stored coins, so that any later difference
  // comes from the rate button.
  const auto stored = Settings().Entries();
  Game().TapObject("RateUsBtn");
  EXPECT_TRUE(Playing("ButtonClick"));
  Game().Seconds(1);
  EXPECT_EQ(Settings().Entries(), stored);
  EXPECT_EQ(sceneLoads, 0);
  EXPECT_TRUE(Station().Final);
  ExpectAt("NextBtn", {1.89f, -1.086f});
}

TEST_F(LevelOutcomeTest, RateBoxTakesTheButtonsPlaceOnEveryOddCallWithANetwork) {
  Open(FixtureKind::Counter);
  Game().Frames(1);
  // Calls 1 and 3 show the box and call 2 brings the buttons back. Ending on an odd call leaves
  // the box up for the press on YesBtn below.
  for (int call = 1; call <= 3; ++call) {
    SCOPED_TRACE(call);
    Station().showRateUs();
    const bool box = call % 2 == 1;
    EXPECT_EQ(Shown("RateUsBox"), box);
    EXPECT_EQ(Shown("NextBtn"), !box);
    EXPECT_EQ(Shown("ReplayBtn"), !box);
    EXPECT_EQ(Settings().GetInt("rateUsCheck"), call);
  }
  EXPECT_TRUE(Game().Game().GetLog().Contains("Network is ok!"));
  // "Yes" is remembered and gives the buttons back.
  Game().TapObject("YesBtn");
  EXPECT_EQ(Settings().GetInt("rated"), 1);
  EXPECT_FALSE(Shown("RateUsBox"));
  EXPECT_TRUE(Shown("NextBtn"));
  EXPECT_TRUE(Shown("ReplayBtn"));
}

TEST_F(LevelOutcomeTest, RateBoxWithoutANetworkLogsTheErrorAndKeepsTheButtons) {
  Open(FixtureKind::Counter, false);
  Game().Frames(1);
  Station().showRateUs();
  EXPECT_TRUE(Game().Game().GetLog().Contains("Error. Check internet connection!"));
  EXPECT_FALSE(Game().Game().GetLog().Contains("Network is ok!"));
  EXPECT_FALSE(Shown("RateUsBox"));
  EXPECT_TRUE(Shown("NextBtn"));
  EXPECT_TRUE(Shown("ReplayBtn"));
  // A call without a network is counted too, although no box appears.
  EXPECT_EQ(Settings().GetInt("rateUsCheck"), 1);
}

// The counter's popup reads its title and its buttons off how the level ended. A completed level
// cheers behind the title once its buttons are armed; a failed one shows a friendly face and plays
// a gentle tune instead, and has one way on.
TEST_F(LevelOutcomeTest, ThePopupCheersOnlyForACompletedLevel) {
  struct Case {
    const char* name;
    bool timesOut;
    const char* title;
    const char* rightHand;
    engine::Vec2 rest;
    engine::Vec2 replay;
    int cheers;
    float face;  // the friendly face's alpha
  };
  // Both endings rest their right-hand button at the same place, so what differs is which button
  // comes there and whether ReplayBtn joins it at -0.92 or stays below at -7.
  for (const Case& c :
       {Case{"bar empty", true, "FinalPopups/Level Failed", "TryBtn", {0.95f, -1.086f}, {0.02f, -7}, 0, 1},
        Case{"last customer served",
             false,
             "FinalPopups/Level Complete",
             "NextBtn",
             {0.95f, -1.086f},
             {-0.92f, -1.086f},
             1,
             0}}) {
    SCOPED_TRACE(c.name);
    Open(FixtureKind::Counter);
    Game().Frames(1);
    // The bar is sized before the ending starts: height 0 stands for patience used up, 1.2 for
    // some left.
    SpriteOf("Bar").SetSize({0.17f, c.timesOut ? 0 : 1.2f});
    if (c.timesOut)
      Station().TimerS = true;  // the patience check finds the bar empty
    else
      Station().FinalPopShow();  // the last customer has walked off
    ASSERT_TRUE(ArmPopup());
    Game().Frames(1);
    EXPECT_EQ(PictureOf("Level Complete"), c.title);
    EXPECT_EQ(SpriteOf("FinalDailougeBox").materialColor.a, 1);
    ExpectAt(c.rightHand, c.rest);
    ExpectAt("ReplayBtn", c.replay);
    ExpectAt("RateUsBtn", {-1.83f, -7});
    EXPECT_EQ(Station().beforeFailedPopup, c.timesOut ? 1 : 0);
    EXPECT_FALSE(Station().TimerS);
    // One cheer means one burst or sound playing out of each numbered group, not the whole group;
    // after a failure all three groups must be silent.
    EXPECT_EQ(CountPlaying("TaskP", 14), c.cheers);
    EXPECT_EQ(CountPlaying("Front", 7), c.cheers);
    EXPECT_EQ(CountPlaying("Task", 11), c.cheers);
    // The face is compared only after a second, when its alpha has settled.
    Game().Seconds(1);
    EXPECT_NEAR(SpriteOf("TryAgainPicture").materialColor.a, c.face, 1e-3f);
    if (c.cheers > 0) {
      ExpectAt("TaskParit", {0.12f, 0.4f});
      // The test does not fix which of the fourteen bursts plays, so it goes through all of them
      // and checks the drawing order of those still running.
      for (int i = 1; i <= 14; ++i) {
        auto* burst = Object("TaskP" + std::to_string(i)).GetComponent<engine::ParticleSystem>();
        if (burst->IsPlaying()) {
          EXPECT_LT(burst->sortingOrder, SpriteOf("Level Complete").sortingOrder) << "behind the title";
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
