/*
 * Checks the spoken lines at both ends: the table of lines against the clips cut from one sound
 * file, and the running game, where sentences are started through Voice and the result is read
 * back. What sounds is asked of the audio device, and what is being said of the Voice instance, so
 * the two views confirm each other. Time moves when a test runs frames or seconds on the harness,
 * which is why most steps wait for a clip's own length plus a small margin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/scene/AssetPaths.h"
#include "engine/ui/Image.h"
#include "game/shell/BgSoundController.h"
#include "game/toolkit/voice/Voice.h"
#include "game/toolkit/voice/VoiceLines.h"
#include "tests/game/shell/MenuTest.h"

namespace {

using game::Voice;
using menutest::MenuTest;

// Presence and loudness are measured apart: VoiceClips lists a clip that is on the device even at
// volume 0, while HeardVoice gives the volume that reaches the player.
class VoiceTest : public MenuTest {
 protected:
  // The cast is unchecked, so it holds only while the harness runs the game on the silent device.
  engine::SilentAudioDevice& Audio() { return static_cast<engine::SilentAudioDevice&>(harness->Game().GetAudio()); }
  // The voice's clips sounding on the device, by their sound's name.
  std::set<std::string> VoiceClips() {
    std::set<std::string> clips;
    for (const auto& [id, voice] : Audio().Voices())
      if (voice.clip->Name().starts_with("Voice/")) clips.insert(voice.clip->Name());
    return clips;
  }
  // How loud a player hears the voice now (0 when nothing of it sounds).
  float HeardVoice() {
    float loudest = 0;
    for (const auto& [id, voice] : Audio().Voices())
      if (voice.clip->Name().starts_with("Voice/")) loudest = std::max(loudest, Audio().HeardVolume(id));
    return loudest;
  }
  // The loudest of the tune's voices counts; 0 means that none is heard, whether stopped or muted.
  float HeardMusic() {
    float loudest = 0;
    for (engine::VoiceId id : TuneVoices()) loudest = std::max(loudest, Audio().HeardVolume(id));
    return loudest;
  }
  // A key without a clip throws here, so a misspelled key fails the test instead of giving a
  // length of 0.
  static float LengthOf(const std::string& key) { return game::GameVoiceClips().at(key)->Length(); }
};

// The table and the clips the build made from it are the same set; each clip is short speech of
// its own in the one voice file (lines that say the same words share them).
TEST_F(VoiceTest, EveryLineOfTheTableHasAClipAndEveryClipALine) {
  const auto& lines = game::GameVoiceLines().All();
  // Two empty sets would compare equal below, so the table must first prove to be filled.
  ASSERT_GT(lines.size(), 50u);
  std::set<std::string> keys, clipped;
  for (const game::VoiceLine& line : lines) keys.insert(line.key);
  // Sorted by start, and equal spans collapse into one, so lines that share a clip are not taken
  // for an overlap.
  std::set<std::pair<float, float>> places;
  for (const auto& [key, clip] : game::GameVoiceClips()) {
    clipped.insert(key);
    places.emplace(clip->Start(), clip->Start() + clip->Length());
    SCOPED_TRACE(key);
    EXPECT_GT(clip->Length(), 0.15f);
    EXPECT_LT(clip->Length(), 4.0f) << "a line is a short sentence";
  }
  EXPECT_EQ(keys, clipped);
  ASSERT_FALSE(places.empty());
  // Neighbours must leave a gap: 1.0 to 2.0 followed by 2.5 to 3.0 passes, while a next clip
  // starting at exactly 2.0 fails.
  for (auto it = std::next(places.begin()); it != places.end(); ++it)
    EXPECT_LT(std::prev(it)->second, it->first) << "clips overlap";
  // The whole file is loaded as one clip to learn its length; as the spans do not overlap, the
  // last one to start is also the last to end.
  const auto file = game::GameVoiceClips().begin()->second->File();
  EXPECT_LE(places.rbegin()->second, engine::LoadAudioClipFile("whole", file)->Length());
}

TEST_F(VoiceTest, ASentenceIsSaidLineAfterLineAndANewOneCutsTheOldOff) {
  ReadyMenu();
  Voice::Spell("Atm/TypeCode", "42");
  EXPECT_EQ(Voice::Inst().speaking, "Atm/TypeCode");
  EXPECT_EQ(Voice::Inst().sentence, "Atm/TypeCode Key/4 Key/2");
  EXPECT_EQ(VoiceClips(), std::set<std::string>{"Voice/Atm/TypeCode"});
  // The margin of 0.05 s passes the end of the first line but is shorter than the 0.15 s each clip
  // must exceed, so the next line is still sounding.
  harness->Seconds(LengthOf("Atm/TypeCode") + 0.05f);
  EXPECT_EQ(Voice::Inst().speaking, "Key/4");
  EXPECT_EQ(VoiceClips(), std::set<std::string>{"Voice/Key/4"});

  // Key/2 is still waiting at this point; the empty sentence after the new line ends shows that
  // the rest of the old one was dropped too.
  Voice::Say("Atm/PutCardIn");
  EXPECT_EQ(VoiceClips(), std::set<std::string>{"Voice/Atm/PutCardIn"}) << "the old line stops at once";
  harness->Seconds(LengthOf("Atm/PutCardIn") + 0.05f);
  EXPECT_EQ(Voice::Inst().speaking, "");
  EXPECT_EQ(Voice::Inst().sentence, "");
  EXPECT_TRUE(VoiceClips().empty());
}

TEST_F(VoiceTest, TheMusicIsQuieterWhileTheVoiceSpeaks) {
  ReadyMenu();
  const float music = HeardMusic();
  ASSERT_GT(music, 0) << "the menu's tune plays";
  Voice::Say("Common/LevelComplete");
  harness->Frames(1);
  EXPECT_LT(HeardMusic(), music / 2);
  harness->Seconds(LengthOf("Common/LevelComplete") + 0.1f);
  // Exact equality: the volume must be fully back within 0.1 s of the line's end, not merely
  // rising.
  EXPECT_EQ(HeardMusic(), music);
}

// The sound switch silences the voice with everything else; the voice switch only the voice, for
// good, and its picture shows it.
TEST_F(VoiceTest, TheSoundSwitchSilencesTheVoiceAndTheVoiceSwitchSilencesOnlyIt) {
  ReadyMenu();
  ASSERT_TRUE(harness->TapObject("SoundBtn"));
  Voice::Say("Atm/PutCardIn");
  harness->Frames(1);
  // Loudness is checked here, not the list of clips, because a muted line may still be on the
  // device.
  EXPECT_EQ(HeardVoice(), 0);
  EXPECT_EQ(HeardMusic(), 0);
  ASSERT_TRUE(harness->TapObject("SoundBtn"));

  Voice::Say("Atm/TakeMoney");
  harness->Frames(1);
  EXPECT_GT(HeardVoice(), 0);
  ASSERT_TRUE(harness->TapObject("VoiceBtn"));
  EXPECT_TRUE(VoiceClips().empty()) << "switching the voice off stops what it says";
  Voice::Say("Atm/TakeMoney");
  harness->Frames(1);
  EXPECT_TRUE(VoiceClips().empty());
  EXPECT_EQ(Voice::Inst().speaking, "");
  EXPECT_GT(HeardMusic(), 0) << "the music plays on";
  EXPECT_EQ(Settings().GetInt("VoiceOff"), 1);

  // A new run must read the choice back from the settings, as the picture and the silence below
  // show.
  NewRun(true);
  harness->Frames(2);
  EXPECT_EQ(Object("VoiceBtn").GetComponent<engine::Image>()->sprite->ResourcePath(), "Voice/VoiceOff");
  Voice::Say("Atm/TakeMoney");
  EXPECT_TRUE(VoiceClips().empty()) << "the choice is kept";
  ASSERT_TRUE(harness->TapObject("VoiceBtn"));
  Voice::Say("Atm/TakeMoney");
  EXPECT_EQ(VoiceClips(), std::set<std::string>{"Voice/Atm/TakeMoney"});
}

// A voice line paused with the game waits, and goes on when the game does.
TEST_F(VoiceTest, AHeldGameHoldsTheSentence) {
  ReadyMenu();
  Voice::SayAll({"Key/A", "Key/B"});
  harness->Game().GetAudio().SetHeld(true);
  // Longer than the whole clip, so Key/B would be speaking by now if the hold let time through.
  harness->Seconds(LengthOf("Key/A") + 0.5f);
  EXPECT_EQ(Voice::Inst().speaking, "Key/A");
  harness->Game().GetAudio().SetHeld(false);
  // No time ran between the start of the sentence and the hold, so the full length of Key/A is
  // still to play.
  harness->Seconds(LengthOf("Key/A") + 0.05f);
  EXPECT_EQ(Voice::Inst().speaking, "Key/B");
}

TEST(VoiceLinesTest, ValuesAreSpelledOutAndAmountsSaidAsAChildHearsThem) {
  using Keys = std::vector<std::string>;
  EXPECT_EQ(game::SpelledOut("Jo 7/3"), (Keys{"Key/J", "Key/O", "Key/Space", "Key/7", "Key/Slash", "Key/3"}));
  EXPECT_EQ(game::SpelledOut("a-b"), (Keys{"Key/A", "Key/B"})) << "what has no line is left out";
  // A number with a line of its own uses it, as 10 and 20 do; 725 falls back to its digits.
  EXPECT_EQ(game::NumberSaid(7), Keys{"Key/7"});
  EXPECT_EQ(game::NumberSaid(10), Keys{"Number/10"});
  EXPECT_EQ(game::NumberSaid(20), Keys{"Number/20"});
  EXPECT_EQ(game::NumberSaid(725), (Keys{"Key/7", "Key/2", "Key/5"}));
  for (const auto& keys : {game::SpelledOut("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/ "), game::NumberSaid(15)})
    for (const std::string& key : keys) EXPECT_TRUE(game::GameVoiceLines().Has(key)) << key;
}

}  // namespace
