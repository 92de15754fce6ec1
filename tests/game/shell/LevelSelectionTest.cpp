/*
 * Runs the level selection scene in a headless game: each test stores a "level", opens the scene,
 * taps or presses keys, and reads the outcome from the scene objects, the process-wide values and
 * the record of ad calls. OpenGrid starts every round and replaces the running game, so a
 * reference obtained through Object is good only until the next OpenGrid. The process-wide values
 * go back to their launch values in SetUp alone, so they carry over between rounds inside one
 * test. Times are counted in frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/shell/SceneRouting.h"
#include "game/toolkit/ScaleBtnEffect.h"
#include "tests/game/shell/ShellTest.h"

namespace {

using game::BtnsLevel;
using game::BuildIndex;
using game::SelectionS;
using shelltest::ShellTest;

// Where the camera stands once an open level is pressed. Before that it is at x 0, which the
// locked-button test checks.
constexpr engine::Vec3 kPanelCamera{11.08f, 0, -10};

class LevelSelectionTest : public ShellTest {
 protected:
  // The level is stored before the scene loads, so the grid finds it when it opens; nullopt leaves
  // "level" unwritten, as on a fresh install. The single frame lets the scene run once before a
  // test looks at it.
  void OpenGrid(std::optional<int32_t> storedLevel) {
    Restart(true, storedLevel);
    harness->LoadBuildIndex(BuildIndex::kLevelSelection);
    harness->Frames(1);
  }

  // A missing image or sprite gives an empty path, so a comparison fails with the level's number
  // in the message where a null pointer would have ended the run.
  std::string Picture(int level) const {
    const auto* image = Object("Level" + std::to_string(level)).GetComponent<engine::Image>();
    return image && image->sprite ? image->sprite->ResourcePath() : "";
  }

  bool Pressable(int level) const {
    return Object("Level" + std::to_string(level)).GetComponent<engine::Button>()->IsPressable();
  }

  // The level whose button lies nearest a little way ahead of the arrow's tip, along the way it
  // points (the arrow and the buttons stand on the same board); 0 while the arrow is off.
  int LevelTheArrowPointsAt() const {
    const engine::GameObject& arrow = Object("Arrow");
    if (!arrow.ActiveInHierarchy()) return 0;
    // Turned by 0 degrees the arrow points straight down, (sin 0, -cos 0) = (0, -1); turned by 90
    // it points right, (1, 0). The probe point lies 60 board units from the arrow's own position
    // along that direction.
    const float turn = arrow.transform.localEulerAngles.z * std::numbers::pi_v<float> / 180;
    const engine::Vec3 ahead = arrow.transform.localPosition + engine::Vec3{std::sin(turn), -std::cos(turn), 0} * 60.0f;
    int nearest = 0;
    float best = 1e9f;
    for (int level = 1; level <= 50; ++level) {
      const engine::Vec3 d = Object("Level" + std::to_string(level)).transform.localPosition - ahead;
      // Squared distances keep the same order as distances, so no root is needed. On a tie the
      // lower level stays, because only a strictly smaller distance replaces it.
      if (float distance = d.x * d.x + d.y * d.y; distance < best) best = distance, nearest = level;
    }
    return nearest;
  }
  static bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    // The comparisons are strict, so boxes that merely touch do not overlap: with x from 0 to 2
    // and from 2 to 4, 2 < 2 is false.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
  engine::Bounds BoundsOf(const std::string& name) const { return *harness->WorldBoundsOf(Object(name)); }

  engine::Vec3 CameraPosition() const { return Object("Main Camera").transform.Position(); }
  float BarWidth() const { return Object("Bar").GetComponent<engine::SpriteRenderer>()->DrawnSize().x; }
};

// `unlocked` is how many buttons should be open, counted from level 1. It is the stored level held
// to 1 through 50: nothing stored gives 1, and 70 gives 50.
struct GridCase {
  const char* name;
  std::optional<int32_t> storedLevel;
  int unlocked;
};

TEST_F(LevelSelectionTest, ShowsTheNumberOnEveryUnlockedButtonAndAPadlockOnTheRest) {
  const GridCase cases[] = {
      {"fresh install", std::nullopt, 1}, {"level 12", 12, 12}, {"level 50", 50, 50}, {"above 50", 70, 50}};
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenGrid(c.storedLevel);
    for (int level = 1; level <= 50; ++level) {
      bool open = level <= c.unlocked;
      EXPECT_EQ(Picture(level), open ? "LevelSelection/Level" + std::to_string(level) : "LevelSelection/Locked")
          << "level " << level;
      EXPECT_EQ(Pressable(level), open) << "level " << level;
    }
    if (c.unlocked < 50) {
      EXPECT_EQ(LevelTheArrowPointsAt(), c.unlocked) << "the guide arrow points at the next level to play";
    } else {
      // With all fifty open there is no next level to show, so the arrow must be off, which the
      // helper reports as 0.
      EXPECT_EQ(LevelTheArrowPointsAt(), 0) << "no arrow over level 40's number";
      EXPECT_NE(Object("Level50").GetComponent<game::ScaleBtnEffect>(), nullptr) << "the last level pulses";
    }
  }
}

// The arrow used to bob into the number it pointed at ("40" at the end of a row).
TEST_F(LevelSelectionTest, TheGuideArrowStandsClearOfTheButtonItPointsAtAllThroughItsBob) {
  // Level 50 is left out because the arrow is off there.
  for (int unlocked : {1, 5, 10, 39, 40, 49}) {
    SCOPED_TRACE("level " + std::to_string(unlocked));
    OpenGrid(unlocked);
    // The button's box is measured once, as the button stands still; the arrow's is measured anew
    // in each of the 60 frames, one second of its bob.
    const engine::Bounds button = BoundsOf("Level" + std::to_string(unlocked));
    for (int frame = 0; frame < 60; ++frame) {
      harness->Frames(1);
      ASSERT_FALSE(Overlap(BoundsOf("Arrow"), button)) << "frame " << frame;
    }
  }
}

// Each button shows the station its level is played at.
TEST_F(LevelSelectionTest, EveryButtonLockedOrNotCarriesThePictureOfItsStation) {
  // Level 12 gives both kinds of button: 1 to 12 are open and 13 to 50 locked. Of the special
  // stations 11 is open, while 21, 31, 41 and 50 are locked.
  OpenGrid(12);
  for (int level = 1; level <= 50; ++level) {
    const bool atm = level == 11 || level == 31 || level == 50;
    const bool cafeteria = level == 21 || level == 41;
    const std::string badge = "Level" + std::to_string(level) + "/Station";
    const auto* image = Object(badge).GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr) << badge;
    EXPECT_EQ(image->sprite ? image->sprite->ResourcePath() : "", atm         ? "LevelSelection/StationAtm"
                                                                  : cafeteria ? "LevelSelection/StationCafeteria"
                                                                              : "LevelSelection/StationDesk")
        << badge;
    EXPECT_TRUE(Object(badge).ActiveInHierarchy()) << badge;
    EXPECT_FALSE(image->raycastTarget) << "a press on the badge is not taken from its button";
  }
}

TEST_F(LevelSelectionTest, ATapOnALockedButtonShakesItUnderAPadlockWithTheNotYetSoundAndOpensNothing) {
  OpenGrid(std::nullopt);
  // Level 2 is the first locked button on a fresh install. Its place is noted before the tap,
  // since the shake moves it.
  const engine::Vec3 rest = Object("Level2").transform.localPosition;
  harness->TapObject("Level2");
  EXPECT_TRUE(Object("NotYet").GetComponent<engine::AudioSource>()->IsPlaying());
  float widest = 0;
  for (int frame = 0; frame < 15; ++frame) {
    harness->Frames(1);
    // Keeps the largest sideways offset, to either side, over a quarter of a second. A single
    // sample could fall where the shake crosses its resting place.
    widest = std::max(widest, std::abs(Object("Level2").transform.localPosition.x - rest.x));
  }
  EXPECT_GT(widest, 5) << "a shake the eye can see, in reference pixels";
  EXPECT_LE(widest, 10) << "and it keeps out of its neighbours";
  const engine::GameObject& padlock = Object("LockHint");
  EXPECT_EQ(padlock.transform.localPosition, rest) << "the padlock pops up over the pressed button";
  EXPECT_GT(padlock.transform.localScale.x, 0.9f);
  harness->Seconds(1);
  EXPECT_EQ(Object("Level2").transform.localPosition, rest) << "the button is back in its place";
  EXPECT_EQ(padlock.transform.localScale.x, 0) << "the padlock has gone";
  // From here on, the checks show that no part of an accepted press took place: no level chosen,
  // no bar, the grid still up, the camera at its start and the banner left alone.
  EXPECT_EQ(SelectionS::MyBtnNumber, 0);
  EXPECT_FALSE(Object("Fill").ActiveSelf());
  EXPECT_TRUE(Object("LevelCanvas").ActiveSelf());
  EXPECT_EQ(CameraPosition(), (engine::Vec3{0, 0, -10}));
  EXPECT_TRUE(AdCalls("HideBanner").empty());
}

struct PressCase {
  int level;
  int station;
};

TEST_F(LevelSelectionTest, APressGrowsTheBarAsksForOneInterstitialNearItsEndAndOpensTheStation) {
  for (PressCase c :
       {PressCase{1, BuildIndex::kLobby}, PressCase{11, BuildIndex::kAtm}, PressCase{21, BuildIndex::kCafeteria}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // All three levels must be open to be pressed. The new run also starts the ad counts afresh,
    // while MyBtnNumber still holds the previous round's level; the levels differ, so a leftover
    // value cannot pass for the new one.
    OpenGrid(50);
    const std::string name = "Level" + std::to_string(c.level);
    const auto& button = *Object(name).GetComponent<BtnsLevel>();
    EXPECT_EQ(AdCalls("ShowBanner").size(), 1u);

    harness->TapObject(name);
    // Read straight after the tap, before further frames run, because the banner calls below must
    // carry exactly this frame.
    const uint64_t pressFrame = harness->FrameCount();
    EXPECT_EQ(SelectionS::MyBtnNumber, c.level);
    EXPECT_EQ(BtnsLevel::NumbersOfCustomers, button.Customer);
    EXPECT_EQ(BtnsLevel::NumbersOfCoins, button.Total_Coins);
    EXPECT_EQ(CameraPosition(), kPanelCamera);
    EXPECT_TRUE(Object("Fill").ActiveInHierarchy());
    EXPECT_FALSE(Object("LevelCanvas").ActiveSelf());
    EXPECT_EQ(AdCalls("HideBanner"), std::vector<uint64_t>{pressFrame});
    EXPECT_EQ(AdCalls("ShowCustomBanner"), std::vector<uint64_t>{pressFrame});

    // The growth is measured from the width at the press, so the check does not depend on how wide
    // the bar starts.
    const float widthAtPress = BarWidth();
    harness->Frames(60);
    EXPECT_NEAR(BarWidth(), widthAtPress + 1.0f, 1e-4f) << "one unit a second";

    // FramesUntilOpened returns -1 when the limit runs out, so any positive result means the
    // station opened.
    ASSERT_GT(FramesUntilOpened(c.station, 240), 0) << "the bar is full in under four seconds";
    const uint64_t openFrame = harness->FrameCount();
    // Must hold before front() is called, which an empty vector does not allow.
    ASSERT_EQ(AdCalls("ShowInterstitial").size(), 1u);
    const uint64_t adFrame = AdCalls("ShowInterstitial").front();
    EXPECT_GE(openFrame - adFrame, 2u) << "about 0.05 s before the station";
    // At 60 frames a second 0.05 s is 3 frames, and one frame either way is accepted. The counts
    // are unsigned, so an ad asked for after the opening would wrap to a huge difference and fail
    // here.
    EXPECT_LE(openFrame - adFrame, 4u);
    EXPECT_EQ(AdCalls("ShowBanner").back(), openFrame);
    EXPECT_EQ(AdCalls("HideCustomBanner"), std::vector<uint64_t>{openFrame});
  }
}

TEST_F(LevelSelectionTest, AFullBarOpensTheStationAndAsksForTheInterstitialInTheSameFrame) {
  OpenGrid(std::nullopt);
  // Widening the bar before the tap skips the wait for it to grow. The advert and the station then
  // fall in the frame of the tap, where a growing bar keeps them 2 to 4 frames apart.
  Object("Bar").GetComponent<engine::SpriteRenderer>()->SetSize({3.8f, 0.2562163f});
  harness->TapObject("Level1");
  EXPECT_TRUE(Opened(BuildIndex::kLobby));
  EXPECT_EQ(AdCalls("ShowInterstitial"), std::vector<uint64_t>{harness->FrameCount()});
}

TEST_F(LevelSelectionTest, TheBackKeyReturnsToTheMenuAlsoWhileTheBarGrowsAndKeepsTheLevel) {
  // The idle round has to come first: it expects MyBtnNumber to be 0 still, and the growing round
  // leaves 12 there, which a restart does not clear.
  for (bool growing : {false, true}) {
    SCOPED_TRACE(growing ? "growing" : "idle");
    OpenGrid(12);
    game::MobAdsNetwork::instance->InitializeAds();
    harness->Seconds(1);
    if (growing) {
      harness->TapObject("Level12");
      harness->Frames(30);
      // Without this the last check would prove nothing, since a rectangle that never appeared is
      // also not visible in the menu.
      ASSERT_TRUE(sdk::HouseAds::Current()->CustomBannerVisible());
    }
    harness->KeyBack();
    EXPECT_TRUE(Opened(BuildIndex::kMainMenu));
    EXPECT_EQ(SelectionS::MyBtnNumber, growing ? 12 : 0);
    EXPECT_FALSE(sdk::HouseAds::Current()->CustomBannerVisible()) << "the bar's medium rectangle came to the menu";
  }
}

TEST_F(LevelSelectionTest, TheBackButtonReturnsToTheMenu) {
  OpenGrid(std::nullopt);
  harness->TapObject("BackBtn");
  EXPECT_TRUE(Opened(BuildIndex::kMainMenu));
}

}  // namespace
