/*
 * Plays through the main menu as a user would: the title lands, the play button leads over the
 * loading screen to the grid, the back key returns, and the speaker button mutes. Presses need
 * ReadyMenu first, because the play button cannot be pressed until the title has landed. Sound is
 * judged by the voices of the silent audio device. The data folder of MenuTest outlives each
 * harness within a test, which lets the mute setting be checked across runs.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/ui/Image.h"
#include "game/shell/LoadingScreen.h"
#include "game/toolkit/ArrowEffect.h"
#include "tests/game/shell/MenuTest.h"

namespace {

using game::LoadingScreen;
using menutest::MenuTest;

class MainMenuTest : public MenuTest {
 protected:
  float TitleY() const { return Object("Title").transform.localPosition.y; }
  float PlayWidth() const { return Object("PlayBtn").transform.localScale.x; }
  bool MusicPlaying() const { return Object("BgSound").GetComponent<engine::AudioSource>()->IsPlaying(); }
  // The cast is unchecked and relies on the harness running with the silent device, which is what
  // exposes the voices and their volumes.
  engine::SilentAudioDevice& Audio() { return static_cast<engine::SilentAudioDevice&>(harness->Game().GetAudio()); }
  // Gives 0 with no voices at all as well as with muted ones, hence the voice count checked beside
  // it after the switch.
  float LoudestHeard() {
    float loudest = 0;
    for (const auto& [voice, _] : Audio().Voices()) loudest = std::max(loudest, Audio().HeardVolume(voice));
    return loudest;
  }
  std::string SoundPicture() const { return Object("SoundBtn").GetComponent<engine::Image>()->sprite->ResourcePath(); }


  // Runs a frame before it looks, so the result is at least 1, or -1 when the limit passes without
  // that scene.
  int FramesUntilScene(int buildIndex, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      harness->Frames(1);
      if (harness->BuildIndex() == buildIndex) return frame;
    }
    return -1;
  }
};

TEST_F(MainMenuTest, TitleBouncesIntoPlaceThenThePlayButtonBreathesAndCanBePressed) {
  NewRun(true);
  harness->Frames(1);
  EXPECT_FALSE(Pressable("PlayBtn"));

  // The swing past the resting place lasts just a few frames, so the lowest height is kept over
  // the whole landing.
  float lowest = TitleY();
  while (harness->FrameCount() < 90) {
    harness->Frames(1);
    lowest = std::min(lowest, TitleY());
    EXPECT_FALSE(Pressable("PlayBtn")) << "frame " << harness->FrameCount();
  }
  EXPECT_LT(lowest, 1.2f) << "an elastic landing swings past its place";

  // From frame 90 this leads to 1.6 s into the run, the same moment at which ReadyMenu hands over.
  harness->Seconds(0.1f);
  EXPECT_FLOAT_EQ(Object("Title").transform.localPosition.x, -1.42f);
  EXPECT_FLOAT_EQ(TitleY(), 1.2f);
  EXPECT_TRUE(Pressable("PlayBtn"));
  EXPECT_NE(Object("PlayBtn").GetComponent<game::ArrowEffect2>(), nullptr);
  harness->Seconds(0.5f);
  EXPECT_LT(PlayWidth(), 0.97f) << "the deep breath narrows the button";
}

TEST_F(MainMenuTest, PlayOpensTheLoadingScreenHalfASecondLaterAimedAtTheGrid) {
  ReadyMenu();
  ASSERT_TRUE(harness->TapObject("PlayBtn"));
  EXPECT_TRUE(LoadingScreen::stop_ads_at_play);

  // The wait starts in the release frame; the float clock has run 0.5 s 31 frames later.
  EXPECT_EQ(FramesUntilScene(6, 40), 31);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 1);
}

TEST_F(MainMenuTest, OneUnbrokenTuneFromTheMenuToTheGridAndBackAgain) {
  ReadyMenu();
  ASSERT_TRUE(MusicPlaying());
  // Kept to compare voice ids at the end: a tune that was stopped and started again would not pass
  // for the same voice.
  std::vector<engine::VoiceId> tune = TuneVoices();
  ASSERT_EQ(tune.size(), 1u);

  harness->TapObject("PlayBtn");
  ASSERT_NE(FramesUntilScene(6, 40), -1);
  EXPECT_TRUE(Shown("LoadingText"));
  // The loading bar needs 304 frames, so 320 leaves a small margin.
  ASSERT_NE(FramesUntilScene(1, 320), -1);
  EXPECT_TRUE(AdCalls("ShowInterstitial").empty());

  harness->KeyBack();
  ASSERT_EQ(harness->BuildIndex(), 0);
  harness->Seconds(2);
  EXPECT_EQ(TuneVoices(), tune) << "the same voice, neither doubled nor started again";
  nlohmann::json objects = harness->SceneReport()["objects"];
  // A second BgSound could stay silent and slip past the voice check, so the objects are counted
  // too.
  EXPECT_EQ(std::count(objects.begin(), objects.end(), "BgSound"), 1);
}

// Every voice that sounds, the music and any sound started later, whichever scene a run begins with.
TEST_F(MainMenuTest, TheSpeakerButtonSilencesEverySoundForGood) {
  ReadyMenu();
  EXPECT_EQ(SoundPicture(), "MainMenu/SoundOn");
  harness->TapObject("SoundBtn");
  EXPECT_EQ(SoundPicture(), "MainMenu/SoundOff");
  EXPECT_EQ(Settings().GetInt("MusicOff"), 1);
  harness->TapObject("PlayBtn");  // its click starts after the switch
  harness->Frames(1);
  // The music and the click must both exist as voices, or the silence checked next would prove
  // nothing.
  EXPECT_GE(Audio().VoiceCount(), 2u);
  EXPECT_EQ(LoudestHeard(), 0.0f);

  for (int firstScene : {0, 2}) {
    SCOPED_TRACE(firstScene);
    // The new run keeps the data folder, so MusicOff is still 1 when its first scene loads.
    NewProcess(true);
    harness->LoadBuildIndex(firstScene);
    harness->Seconds(1.6f);
    EXPECT_EQ(LoudestHeard(), 0.0f) << "the next run starts silent";
  }

  ReadyMenu();
  EXPECT_EQ(SoundPicture(), "MainMenu/SoundOff");
  harness->TapObject("SoundBtn");
  EXPECT_EQ(SoundPicture(), "MainMenu/SoundOn");
  EXPECT_EQ(Settings().GetInt("MusicOff"), 0);
  EXPECT_GT(LoudestHeard(), 0.0f) << "the music was running silently and is heard again";
}

}  // namespace
