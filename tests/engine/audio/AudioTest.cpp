#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/SoundStretch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneError.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::HasSubstr;

// The 0.5 s clip lasts 30 of these steps. Tests look one step before an end and one step after it,
// not on the boundary, where float rounding could decide the result.
constexpr float kFrame = 1 / 60.f;

struct WavShape {
  uint16_t channels;
  uint32_t rate;
  uint16_t bits;
  // Samples per channel, so a clip lasts frames / rate seconds whatever its channels and bits:
  // 11025 at 44100 Hz is 0.25 s.
  uint32_t frames;
};

// Writes the low byte first, as WAV files need: 44100 is 0xAC44, so four bytes come out as 44 AC
// 00 00. At most 4 bytes may be asked for, as value has no more to shift out.
void Append(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The tag must be exactly four characters, hence the space at the end of "fmt ".
std::string Chunk(const std::string& tag, const std::string& body) {
  std::string out = tag;
  // The recorded size leaves out the pad byte: "abc" is stored as 3 although four bytes follow.
  Append(out, static_cast<uint32_t>(body.size()), 4);
  out += body;
  if (body.size() % 2) out.push_back('\0');
  return out;
}

std::string FmtChunk(const WavShape& s) {
  std::string fmt;
  // Bytes in one frame across all channels: 2 channels of 16 bits give 4. Times the rate, this
  // also gives the bytes per second written below, 88200 at 22050 Hz.
  uint16_t blockAlign = static_cast<uint16_t>(s.channels * s.bits / 8);
  Append(fmt, 1, 2);  // PCM
  Append(fmt, s.channels, 2);
  Append(fmt, s.rate, 4);
  Append(fmt, s.rate * blockAlign, 4);
  Append(fmt, blockAlign, 2);
  Append(fmt, s.bits, 2);
  return Chunk("fmt ", fmt);
}

std::string DataChunk(const WavShape& s) {
  // Only the number of bytes matters to the length, so the samples are all zero: 11025 mono frames
  // of 16 bits make 22050 bytes.
  return Chunk("data", std::string(s.frames * s.channels * s.bits / 8, '\0'));
}

std::string Riff(const std::string& chunks) {
  std::string out = "RIFF";
  // Counts the "WAVE" tag and the chunks but not the eight bytes of "RIFF" and this field itself.
  Append(out, static_cast<uint32_t>(4 + chunks.size()), 4);
  return out + "WAVE" + chunks;
}

std::string Wav(const WavShape& s) {
  return Riff(FmtChunk(s) + DataChunk(s));
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = testing::TempDir() + "audio-XXXXXX";
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    // mkdtemp replaces the X's inside pattern's own buffer, so the path is taken after the call.
    path_ = pattern;
  }
  ~TempFolder() { fs::remove_all(path_); }
  fs::path Write(const std::string& name, const std::string& bytes) const {
    fs::path file = path_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  fs::path path_;
};

// --- clip lengths from WAV headers ---

struct LengthCase {
  const char* name;
  std::string bytes;
  float seconds;
};

TEST(AudioClipTest, LengthComesFromTheWavHeader) {
  const LengthCase cases[] = {
      {"mono16", Wav({1, 44100, 16, 11025}), 0.25f},
      {"stereo16", Wav({2, 22050, 16, 22050}), 1.0f},
      {"mono8", Wav({1, 8000, 8, 2000}), 0.25f},
      {"stereo8", Wav({2, 11025, 8, 5513}), 0.5f},
      // An odd-sized chunk is padded to an even size before the next one starts.
      {"chunksBeforeData",
       Riff(Chunk("LIST", "abc") + FmtChunk({1, 44100, 16, 22050}) + Chunk("fact", "wxyz") +
            DataChunk({1, 44100, 16, 22050})),
       0.5f},
  };
  TempFolder folder;
  for (const LengthCase& c : cases) {
    AudioClipHandle clip = LoadAudioClipFile(c.name, folder.Write(std::string(c.name) + ".wav", c.bytes));
    // The stereo8 case needs the tolerance: 5513 / 11025 is 0.500045, not exactly 0.5.
    EXPECT_NEAR(clip->Length(), c.seconds, 1e-4) << c.name;
    EXPECT_EQ(clip->Name(), c.name);
  }
}

TEST(AudioClipTest, UnreadableFilesAreRejectedNamingTheFile) {
  std::string whole = Wav({1, 44100, 16, 4410});
  const std::pair<const char*, std::string> cases[] = {
      {"truncated", whole.substr(0, whole.size() - 10)},
      {"notWav", "OggS\0\0\0\0\0\0\0\0\0\0\0\0"},
      {"empty", ""},
      {"noFmt", Riff(DataChunk({1, 44100, 16, 100}))},
      {"noData", Riff(FmtChunk({1, 44100, 16, 100}))},
      {"zeroRate", Wav({1, 0, 16, 100})},
  };
  TempFolder folder;
  for (const auto& [name, bytes] : cases) {
    fs::path file = folder.Write(std::string(name) + ".wav", bytes);
    try {
      LoadAudioClipFile(name, file);
      // Reached only if the load did not throw.
      ADD_FAILURE() << name << " was accepted";
    } catch (const SceneError& e) {
      EXPECT_THAT(e.what(), HasSubstr(file.string())) << name;
    }
  }
}

TEST(AudioClipTest, MissingSoundIsRejectedNamingIt) {
  try {
    LoadAudioClip("NoSuchSoundAnywhere");
    ADD_FAILURE() << "a missing sound was found";
  } catch (const SceneError& e) {
    EXPECT_THAT(e.what(), HasSubstr("NoSuchSoundAnywhere"));
  }
}

// --- AudioSource on the silent device ---

class AudioSourceTest : public testing::Test {
 protected:
  // Writes into folder_ while clip_ is being initialised, which works because folder_ is declared
  // first.
  AudioSourceTest() : clip_(LoadAudioClipFile("Beep", folder_.Write("Beep.wav", Wav({1, 44100, 16, 22050})))) {}

  // Builds the object before it joins the scene, as a scene file does, so playOnAwake sees the clip.
  AudioSource& AddSource(bool playOnAwake, bool loop = false) {
    auto object = std::make_unique<GameObject>("Speaker");
    auto& source = object->AddComponent<AudioSource>();
    source.clip = clip_;
    source.playOnAwake = playOnAwake;
    source.loop = loop;
    // The scene takes ownership here, so the returned reference is good only until the object is
    // destroyed.
    scene_.AddRoot(std::move(object));
    return source;
  }

  // The clock moves first, so starts and updates see the new time. Destroyed objects are flushed
  // last, so a test that calls Destroy steps one frame before it counts voices.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_.BeginFrame(kFrame);
      scene_.StartPending();
      scene_.UpdateBehaviours();
      scene_.FlushDestroyed();
    }
  }

  // Meant for moments when exactly one voice exists, since it returns the first entry.
  const SilentAudioDevice::Voice& OnlyVoice() const {
    EXPECT_EQ(device_.VoiceCount(), 1u);
    return device_.Voices().begin()->second;
  }

  TempFolder folder_;
  AudioClipHandle clip_;  // 0.5 s
  Clock clock_;
  RoutineScheduler routines_;
  DelayedCalls delayedCalls_;
  SilentAudioDevice device_;
  // The lambda is called on the spot and takes the addresses of members declared above, so this
  // member must stay below them.
  ServicesScope services_{[this] {
    Services s;
    s.clock = &clock_;
    s.routines = &routines_;
    s.delayedCalls = &delayedCalls_;
    s.audio = &device_;
    return s;
  }()};
  Scene scene_;  // last, so it is torn down while the services still exist
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnTheUnscaledClock) {
  AudioSource& source = AddSource(false);
  // At a quarter speed the 31 frames below add up to only 0.129 s of game time, so a sound timed
  // by the scaled clock would still be playing at the last check.
  clock_.SetTimeScale(0.25f);  // a slowed game does not stretch a sound
  source.Play();
  Frames(29);  // 0.483 s
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(device_.VoiceCount(), 1u);
  Frames(2);  // 0.517 s
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device_.VoiceCount(), 0u) << "an ended voice is let go";
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStopped) {
  AudioSource& source = AddSource(false, true);
  source.Play();
  // Five seconds, ten times the clip's length.
  Frames(300);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(OnlyVoice().loop);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device_.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
  AudioSource& source = AddSource(false);
  source.Play();
  Frames(20);
  source.Play();
  Frames(20);  // 0.667 s after the first Play, 0.333 s after the second
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(device_.VoiceCount(), 1u) << "the first voice is stopped, not left running";
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectJoinsTheScene) {
  for (bool playOnAwake : {true, false}) {
    AudioSource& source = AddSource(playOnAwake);
    EXPECT_EQ(source.IsPlaying(), playOnAwake);
    // Clears away this round's source and voice, so the zero count at the end speaks for the
    // disabled object alone.
    scene_.Destroy(source.gameObject());
    Frames(1);
  }
  auto object = std::make_unique<GameObject>("Disabled");
  auto& disabled = object->AddComponent<AudioSource>();
  disabled.clip = clip_;
  disabled.SetEnabled(false);
  scene_.AddRoot(std::move(object));
  EXPECT_FALSE(disabled.IsPlaying());
  EXPECT_EQ(device_.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakeDoesNotReplayWhenReactivated) {
  AudioSource& source = AddSource(true);
  // By now, at 0.667 s, the clip has ended, so a playing source at the end could only come from
  // the reactivation.
  Frames(40);
  source.gameObject().SetActive(false);
  source.gameObject().SetActive(true);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndByThemselves) {
  AudioClipHandle longer = LoadAudioClipFile("Long", folder_.Write("Long.wav", Wav({1, 44100, 16, 44100})));
  AudioSource& source = AddSource(false);
  source.PlayOneShot(longer);
  source.PlayOneShot(longer);
  // IsPlaying answers for the voice begun by Play and leaves one-shots out.
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device_.VoiceCount(), 2u);
  Frames(59);
  EXPECT_EQ(device_.VoiceCount(), 2u);
  Frames(2);
  EXPECT_EQ(device_.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, VoicesAreReleasedWhenTheSourceStops) {
  struct Case {
    const char* name;
    void (*end)(Scene&, AudioSource&);
  };
  const Case cases[] = {
      {"destroyed", [](Scene& scene, AudioSource& s) { scene.Destroy(s.gameObject()); }},
      {"component destroyed", [](Scene&, AudioSource& s) { s.gameObject().DestroyComponent(s); }},
      {"disabled", [](Scene&, AudioSource& s) { s.SetEnabled(false); }},
      {"deactivated", [](Scene&, AudioSource& s) { s.gameObject().SetActive(false); }},
  };
  for (const Case& c : cases) {
    AudioSource& source = AddSource(false, true);
    // A looping voice never ends by itself and the one-shot has 0.5 s to run, so a zero count one
    // frame later means that both were released.
    source.Play();
    source.PlayOneShot(clip_);
    c.end(scene_, source);
    Frames(1);
    EXPECT_EQ(device_.VoiceCount(), 0u) << c.name;
    // The disabled and deactivated sources are still in the scene, so it is emptied before the
    // next case.
    scene_.Clear(false);
  }
}

TEST_F(AudioSourceTest, DisabledSourceStartsNothing) {
  AudioSource& source = AddSource(false);
  source.SetEnabled(false);
  // Must exist before the calls below so that it catches what they log.
  LogCapture log;
  source.Play();
  source.PlayOneShot(clip_);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device_.VoiceCount(), 0u) << "nothing would ever stop them";
  EXPECT_TRUE(log.Contains("AudioSource on \"Speaker\" cannot play while it is disabled"));
}

TEST_F(AudioSourceTest, CopyOfAPlayingSourceDoesNotShareItsVoice) {
  AudioSource& source = AddSource(false, true);
  source.Play();
  auto copy = std::make_unique<GameObject>("Copy");
  auto& copied = static_cast<AudioSource&>(copy->AddComponent(source.Clone()));
  // Keeps the copy from starting a voice of its own on joining the scene, which would hide whether
  // it had taken over the original's.
  copied.playOnAwake = false;
  GameObject& copyObject = scene_.AddRoot(std::move(copy));
  EXPECT_FALSE(copied.IsPlaying());
  scene_.Destroy(copyObject);
  Frames(1);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(device_.VoiceCount(), 1u);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachThePlayingVoice) {
  AudioSource& source = AddSource(false, true);
  source.volume = 0.5f;
  source.Play();
  EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.5f);
  source.mute = true;
  // A changed field reaches a playing voice with the next frame, whereas Play passes on the volume
  // at once. The 2.0 set below arrives cut to 1.0.
  Frames(1);
  EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.0f);
  source.mute = false;
  source.volume = 2.0f;
  Frames(1);
  EXPECT_FLOAT_EQ(OnlyVoice().volume, 1.0f);
}

TEST_F(AudioSourceTest, SceneFilesNameTheFieldsAndTheSound) {
  ComponentRegistry registry;
  RegisterAudioComponents(registry);
  LoadContext ctx{"scenes/9-test.json", {}};
  nlohmann::json entry = {{"type", "AudioSource"}, {"clip", nullptr}, {"loop", true},
                          {"playOnAwake", false},  {"volume", 0.25},  {"mute", true}};
  auto read = registry.Read(entry, ctx, "objects[0]");
  auto& source = static_cast<AudioSource&>(*read);
  EXPECT_EQ(source.clip, nullptr);
  EXPECT_TRUE(source.loop);
  EXPECT_FALSE(source.playOnAwake);
  EXPECT_FLOAT_EQ(source.volume, 0.25f);
  EXPECT_TRUE(source.mute);

  source.clip = clip_;
  EXPECT_EQ(registry.Write(source)["clip"], "Beep");

  entry["clip"] = "NoSuchSoundAnywhere";
  try {
    registry.Read(entry, ctx, "objects[0]");
    ADD_FAILURE() << "a missing sound was accepted";
  } catch (const SceneError& e) {
    EXPECT_THAT(e.what(), HasSubstr("scenes/9-test.json"));
    EXPECT_THAT(e.what(), HasSubstr("NoSuchSoundAnywhere"));
  }
}

// The player's sound switch, an advertisement's mute, the game's hold and the window's pause are
// separate reasons; ending one must not undo another (an ad closing switched the sound back on).
TEST_F(AudioSourceTest, EachReasonForSilenceHoldsUntilItsOwnEnd) {
  AudioSource& music = AddSource(false, true);
  music.Play();
  // Kept by id because the clicks added below put more voices on the device.
  const VoiceId tune = device_.Voices().begin()->first;
  struct Case {
    const char* name;
    void (*begin)(AudioDevice&);
    void (*end)(AudioDevice&);
  };
  const Case cases[] = {
      {"an advertisement", [](AudioDevice& d) { d.SetMuted(true); }, [](AudioDevice& d) { d.SetMuted(false); }},
      {"the window's pause", [](AudioDevice& d) { d.PauseAll(); }, [](AudioDevice& d) { d.ResumeAll(); }},
      {"the game's hold", [](AudioDevice& d) { d.SetHeld(true); }, [](AudioDevice& d) { d.SetHeld(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device_.SetSoundOff(true);
    c.begin(device_);
    c.end(device_);
    EXPECT_FLOAT_EQ(device_.HeardVolume(tune), 0.0f) << "the sound switch is still off";
    // A sound started while the switch is off must be silent too. No frames are stepped here, so
    // clicks from earlier rounds have not ended and are checked again.
    AudioSource& click = AddSource(false);
    click.Play();
    for (const auto& [voice, _] : device_.Voices()) EXPECT_FLOAT_EQ(device_.HeardVolume(voice), 0.0f);
    device_.SetSoundOff(false);
    c.begin(device_);
    EXPECT_FLOAT_EQ(device_.HeardVolume(tune), 0.0f) << "switching the sound on does not end " << c.name;
    c.end(device_);
    EXPECT_FLOAT_EQ(device_.HeardVolume(tune), 1.0f);
  }
  device_.SetHeld(true);
  device_.PauseAll();
  device_.ResumeAll();
  EXPECT_TRUE(device_.IsPaused()) << "the window coming back does not end the game's hold";
}

// --- the SDL mixer, on SDL's dummy output ---

TEST(MixerAudioDeviceTest, PlaysStopsAndFreesItsChunks) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  TempFolder folder;
  AudioClipHandle clip = LoadAudioClipFile("Tone", folder.Write("Tone.wav", Wav({1, 44100, 16, 4410})));
  {
    MixerAudioDevice device;
    // More looping voices than the first channels, so the device has to add some.
    std::vector<VoiceId> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(device.Play(clip, true, 0.5f));
    EXPECT_EQ(std::count(voices.begin(), voices.end(), kNoVoice), 0);
    EXPECT_EQ(device.VoiceCount(), 40u);
    EXPECT_EQ(device.LoadedClipCount(), 1u);

    device.Stop(voices[0]);
    VoiceId reused = device.Play(clip, true, 1.0f);  // takes the freed channel
    device.Stop(voices[0]);                          // a stale id must not stop the voice now on that channel
    EXPECT_NE(reused, kNoVoice);
    EXPECT_EQ(device.VoiceCount(), 40u);

    device.SetMuted(true);
    device.PauseAll();
    device.ResumeAll();
    device.Shutdown();
    EXPECT_EQ(device.VoiceCount(), 0u);
    EXPECT_EQ(device.LoadedClipCount(), 0u);
    EXPECT_EQ(device.Play(clip, false, 1.0f), kNoVoice);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

long RateOf(const std::filesystem::path& file) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) return 0;
  const vorbis_info* info = ov_info(&vorbis, -1);
  const long rate = info ? info->rate : 0;
  ov_clear(&vorbis);
  return rate;
}

// Many short clips can be parts of one file. Each is decoded alone the first time it plays; the
// parts played last are kept, up to the device's allowance, and one still playing (a looping one
// here) is never let go. A part reaching past the file's end plays only what is there.
TEST(MixerAudioDeviceTest, OnlyTheLastPartsPlayedAreKept) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  TempFolder folder;
  const auto file = folder.Write("Lines.wav", Wav({1, 16000, 16, 16000 * 20}));
  constexpr float kLength = 0.5f;  // 88,200 bytes at the mixer's 44.1 kHz stereo
  std::vector<AudioClipHandle> parts;
  for (int i = 0; i < 30; ++i)
    parts.push_back(std::make_shared<const AudioClip>("Line" + std::to_string(i), file, kLength, 0.1f + i * 0.6f));
  const auto beyond = std::make_shared<const AudioClip>("Beyond", file, 2.0f, 19.5f);
  {
    MixerAudioDevice device;
    EXPECT_NE(device.Play(parts[0], true, 1), kNoVoice);
    for (size_t i = 1; i < parts.size(); ++i) device.Stop(device.Play(parts[i], false, 1));
    const size_t kept = MixerAudioDevice::kKeptPartBytes / 88200;
    EXPECT_EQ(device.LoadedClipCount(), kept);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the looping part still plays";
    EXPECT_NE(device.Play(parts[1], false, 1), kNoVoice) << "a part let go plays again";
    EXPECT_NE(device.Play(beyond, false, 1), kNoVoice);
    SDL_Delay(100);  // the dummy output mixes meanwhile (the sanitizers watch the reads)
    device.Shutdown();
    EXPECT_EQ(device.LoadedClipCount(), 0u);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The music, long and looping, is read from its file as it plays: nothing of it is decoded ahead,
// and its voice answers to the volume, the silences and the holds as a chunk's does. A second long
// loop while it plays is mixed as a chunk.
TEST(MixerAudioDeviceTest, TheMusicStreamsAndAnswersLikeAnyVoice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  std::optional<fs::path> file = GameAssetPaths().FindSound("BgMusic");
  ASSERT_TRUE(file) << "no music was made";
  AudioClipHandle music = LoadAudioClipFile("BgMusic", *file);
  ASSERT_GE(music->Length(), MixerAudioDevice::kStreamedSeconds);
  {
    MixerAudioDevice device;
    const VoiceId voice = device.Play(music, true, 0.5f);
    ASSERT_NE(voice, kNoVoice);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0) << "no channel holds it";
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    device.SetVolume(voice, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    device.SetMuted(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    device.SetVolume(voice, 1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "a voice's volume does not lift a silence";
    device.SetMuted(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    device.SetHeld(true);
    EXPECT_TRUE(Mix_PausedMusic());
    device.SetHeld(false);
    EXPECT_FALSE(Mix_PausedMusic());

    const VoiceId second = device.Play(music, true, 1);
    EXPECT_NE(second, kNoVoice);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the second plays on a channel";
    EXPECT_EQ(device.VoiceCount(), 2u);
    device.Stop(voice);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(device.VoiceCount(), 1u);
    device.Shutdown();
    EXPECT_EQ(device.LoadedClipCount(), 0u);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A line of the voice, decoded alone, is the same sound as that stretch of the voice's whole file
// converted to the mixer's rate in one go: the samples, within rounding, and the length. (The
// mixer's own loading of a whole file resamples it piece by piece and drifts by some 6 frames a
// second, so it is no measure for a line 40 s in.)
TEST(MixerAudioDeviceTest, EachLineOfTheVoiceSoundsAsInTheWholeFile) {
  std::optional<fs::path> voice = GameAssetPaths().FindSound("Voice");
  ASSERT_TRUE(voice) << "no voice was made";
  nlohmann::json lines = nlohmann::json::parse(std::ifstream(voice->parent_path() / "Voice.json"));
  ASSERT_GT(lines.size(), 10u);
  const MixFormat to{44100, AUDIO_S16SYS, 2};
  const std::vector<Uint8> whole = DecodeStretch(*voice, 0, LoadAudioClipFile("Voice", *voice)->Length(), to);
  const auto* all = reinterpret_cast<const int16_t*>(whole.data());
  const size_t allSamples = whole.size() / sizeof(int16_t);
  for (const auto& [key, line] : lines.items()) {
    const float start = line[0], length = line[1];
    std::vector<Uint8> part = DecodeStretch(*voice, start, length, to);
    const size_t first = 2 * static_cast<size_t>(std::lround(start * 44100.0));
    const size_t expected = std::min(2 * static_cast<size_t>(std::lround(length * 44100.0)), allSamples - first);
    ASSERT_EQ(part.size() / sizeof(int16_t), expected) << key;
    const auto* samples = reinterpret_cast<const int16_t*>(part.data());
    int worst = 0;
    for (size_t i = 0; i < expected; ++i) worst = std::max(worst, std::abs(samples[i] - all[first + i]));
    EXPECT_LE(worst, 2) << key << ": the line differs from the whole file's stretch";
  }
}

// Without a change of rate a part is its file's own samples (within the rounding of SDL's
// conversion through floating point), the same on both channels.
TEST(MixerAudioDeviceTest, APartAtTheMixersRateIsTheFilesOwnSamples) {
  TempFolder folder;
  std::string data;
  for (int frame = 0; frame < 4410; ++frame) Append(data, static_cast<uint16_t>(frame * 7), 2);
  const auto file = folder.Write("Ramp.wav", Riff(FmtChunk({1, 44100, 16, 4410}) + Chunk("data", data)));
  std::vector<Uint8> part = DecodeStretch(file, 0.05f, 0.02f, {44100, AUDIO_S16SYS, 2});
  ASSERT_EQ(part.size(), 882u * 2 * sizeof(int16_t));
  const auto* samples = reinterpret_cast<const int16_t*>(part.data());
  for (int frame = 0; frame < 882; ++frame) {
    ASSERT_NEAR(samples[2 * frame], static_cast<int16_t>((2205 + frame) * 7), 1) << frame;
    ASSERT_EQ(samples[2 * frame + 1], samples[2 * frame]) << frame;
  }
}

// The game's sounds ship as Ogg Vorbis: the length read without an audio device must be the one
// the mixer plays, sample for sample, or headless runs would time sounds differently from a window.
// A file at another rate than the mixer's (the voice, at 16 kHz) goes through SDL's resampler,
// which keeps back a few milliseconds of the very end: that file ends in silence for it.
TEST(MixerAudioDeviceTest, TheGamesOggSoundsLastAsLongAsTheMixerPlaysThem) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  int sounds = 0;
  for (const std::filesystem::path& root : GameAssetPaths().Roots()) {
    if (!std::filesystem::is_directory(root / "sounds")) continue;
    for (const auto& entry : std::filesystem::directory_iterator(root / "sounds")) {
      if (entry.path().extension() != ".ogg") continue;
      ++sounds;
      Mix_Chunk* chunk = Mix_LoadWAV(entry.path().c_str());
      ASSERT_NE(chunk, nullptr) << entry.path() << ": " << Mix_GetError();
      const double played = chunk->alen / (2.0 * sizeof(int16_t)) / 44100;
      Mix_FreeChunk(chunk);
      const double resamplerTail = RateOf(entry.path()) == 44100 ? 1e-6 : 0.02;
      EXPECT_NEAR(LoadAudioClipFile("Sound", entry.path())->Length(), played, resamplerTail) << entry.path();
    }
  }
  EXPECT_GT(sounds, 0) << "no Ogg sounds were made";
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
