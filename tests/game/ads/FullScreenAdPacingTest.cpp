/*
 * Checks how seconds of play add up to permission for a full-screen ad. Each test resumes a
 * FullScreenAdPacing from the run's settings store, feeds it build indexes and seconds, then reads
 * its answer or the stored count. Resume comes before the first CountPlay, and the store carries
 * the count from one pacing object to the next.
 */
#include <gtest/gtest.h>

#include "engine/app/Harness.h"
#include "game/ads/FullScreenAdPacing.h"
#include "game/shell/SceneRouting.h"

namespace game {
namespace {

// A run's settings store, with nothing in it yet.
class FullScreenAdPacingTest : public ::testing::Test {
 protected:
  engine::SettingsStore& Store() { return harness_.Game().GetSettings(); }
  // The fallback of -1 tells a count that was never stored from a stored 0.
  int Stored() { return Store().GetInt("PlaySinceFullScreenAd", -1); }

  engine::Harness harness_{engine::Harness::Setup{.draw = false}};
};

TEST_F(FullScreenAdPacingTest, OnlyTimeAtAStationCountsAsPlay) {
  struct Case {
    int32_t buildIndex;
    bool play;
  };
  for (const Case c : {Case{BuildIndex::kMainMenu, false},
                       {BuildIndex::kLevelSelection, false},
                       {BuildIndex::kLobby, true},
                       {BuildIndex::kCounter, true},
                       {BuildIndex::kAtm, true},
                       {BuildIndex::kCafeteria, true},
                       {BuildIndex::kLoading, false}}) {
    SCOPED_TRACE(c.buildIndex);
    // Without this reset, Resume would carry the seconds of the case before into this one.
    Store().SetInt("PlaySinceFullScreenAd", 0);
    FullScreenAdPacing pacing;
    pacing.Resume();
    pacing.CountPlay(c.buildIndex, 200);
    EXPECT_EQ(pacing.MayShow(), c.play);
  }
}

TEST_F(FullScreenAdPacingTest, TheFirstAdAndEachNextWaitThreeMinutesOfPlay) {
  FullScreenAdPacing pacing;
  pacing.Resume();
  EXPECT_FALSE(pacing.MayShow()) << "a new player plays first";
  EXPECT_EQ(pacing.SecondsToGo(), 180);
  for (int frame = 0; frame < 179 * 60; ++frame) pacing.CountPlay(BuildIndex::kCounter, 1.0f / 60);
  EXPECT_FALSE(pacing.MayShow());
  // 179 s are counted so far; 61 frames add about 1.017 s, one frame more than needed, so float
  // rounding cannot decide the result.
  for (int frame = 0; frame < 61; ++frame) pacing.CountPlay(BuildIndex::kLobby, 1.0f / 60);
  EXPECT_TRUE(pacing.MayShow()) << "across the lobby and the desk";
  pacing.Restart();
  EXPECT_FALSE(pacing.MayShow());
  EXPECT_EQ(pacing.SecondsToGo(), 180);
  EXPECT_EQ(Stored(), 0);
}

TEST_F(FullScreenAdPacingTest, TheCountGoesOnInTheNextRunAndStopsAtTheGap) {
  {
    FullScreenAdPacing pacing;
    pacing.Resume();
    pacing.CountPlay(BuildIndex::kAtm, 25.5f);
    EXPECT_EQ(Stored(), 25) << "kept as it goes, not only at the end of the run";
    pacing.CountPlay(BuildIndex::kAtm, 70);
    pacing.Save();
  }
  FullScreenAdPacing next;
  next.Resume();
  // 25.5 + 70 is 95.5 s, of which the store keeps 95 whole seconds.
  EXPECT_EQ(next.SecondsToGo(), 180 - 95);
  next.CountPlay(BuildIndex::kCafeteria, 1000);
  EXPECT_EQ(Stored(), 180) << "a count past the gap says no more than the gap";
  Store().SetInt("FullScreenAdGap", 300);
  EXPECT_FALSE(next.MayShow()) << "the gap is read from the settings table";
  // The count stopped at 180 under the old gap, so a gap of 300 leaves 120.
  EXPECT_EQ(next.SecondsToGo(), 120);
}

}  // namespace
}  // namespace game
