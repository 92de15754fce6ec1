/*
 * Plays sentences as queues of voice-table keys on one object that survives scene loads. The
 * static calls build a key list and hand it to Speak, which cuts the old sentence off and starts
 * the first line. Update then counts down that line's seconds and calls PlayNext until the queue
 * runs out, when the music gets its volume back.
 */
#include "game/toolkit/voice/Voice.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/shell/BgSoundController.h"
#include "game/shell/SettingKeys.h"
#include "game/toolkit/voice/VoiceLines.h"

namespace game {

namespace {
// The music drops to this share of its volume under the voice.
constexpr float kDuckedMusic = 0.3f;
engine::AudioSource* Music() {
  BgSoundController* music = BgSoundController::instance;
  return music ? music->gameObject().GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

// Awake is what sets instance_, so it must have run by the time the new object is in the scene, or
// the return would dereference null.
Voice& Voice::Inst() {
  if (!instance_) {
    auto object = std::make_unique<engine::GameObject>("Voice");
    object->surviveLoads = true;
    object->AddComponent<Voice>();
    engine::Scenes().ActiveScene().AddRoot(std::move(object));
  }
  return *instance_;
}

void Voice::Say(std::string_view key) {
  Inst().Speak({std::string(key)});
}

void Voice::SayShown(std::string_view shownText) {
  if (auto key = GameVoiceLines().KeyShowing(shownText)) Say(*key);
}

void Voice::Spell(std::string_view key, std::string_view value, std::string_view closingKey) {
  std::vector<std::string> keys{std::string(key)};
  for (std::string& piece : SpelledOut(value)) keys.push_back(std::move(piece));
  if (!closingKey.empty()) keys.emplace_back(closingKey);
  Inst().Speak(std::move(keys));
}

void Voice::SayAll(std::vector<std::string> keys) {
  Inst().Speak(std::move(keys));
}

void Voice::Hush() {
  // Tests instance_ instead of calling Inst(), so that hushing never creates a voice object.
  if (instance_) instance_->Speak({});
}

bool Voice::IsOff() {
  return ReadSetting(keys::kVoiceOff) == 1;
}

void Voice::SetOff(bool off) {
  WriteSetting(keys::kVoiceOff, off ? 1 : 0);
  if (off) Hush();
}

void Voice::Awake() {
  if (!instance_) instance_ = this;
}

void Voice::OnDisable() {
  Speak({});
}

void Voice::OnDestroy() {
  // Only the object that holds the pointer clears it; the next Inst() then builds a new voice.
  if (instance_ == this) instance_ = nullptr;
}

// The clock runs on while the game holds its sounds (the pause panel, a lost focus): the line's
// time is counted only while it can be heard going on.
void Voice::Update() {
  if (clip_ == engine::kNoVoice && queue_.empty()) return;
  if (!engine::Audio().IsPaused()) clipLeft_ -= engine::GameClock().UnscaledDeltaTime();
  // Overshoot is not carried over: with 0.01 s left, a 0.02 s frame gives -0.01, and the next line
  // still starts with its full length.
  if (clipLeft_ <= 0) PlayNext();
}

void Voice::Speak(std::vector<std::string> keys) {
  StopClip();
  queue_.clear();
  sentence.clear();
  // The old sentence is already cut by now, so a switched-off voice or an empty list only has to
  // restore the music.
  if (IsOff() || keys.empty()) return DuckMusic(false);
  for (const std::string& key : keys) sentence += (sentence.empty() ? "" : " ") + key;
  queue_ = std::move(keys);
  PlayNext();
}

void Voice::PlayNext() {
  StopClip();
  // A key without a clip is logged and passed over in the same call, so one missing line does not
  // end the sentence.
  while (!queue_.empty()) {
    const std::string key = queue_.front();
    queue_.erase(queue_.begin());
    const auto& clips = GameVoiceClips();
    if (auto it = clips.find(key); it != clips.end()) {
      clip_ = engine::Audio().Play(it->second, false, 1);
      clipLeft_ = it->second->Length();
      speaking = key;
      return DuckMusic(true);
    }
    engine::Log::Error("Voice: no line \"" + key + "\"");
  }
  sentence.clear();
  DuckMusic(false);
}

void Voice::StopClip() {
  if (clip_ != engine::kNoVoice) engine::Audio().Stop(clip_);
  clip_ = engine::kNoVoice;
  clipLeft_ = 0;
  speaking.clear();
}

void Voice::DuckMusic(bool ducked) {
  engine::AudioSource* music = Music();
  // musicVolume_ doubles as the ducked flag. PlayNext asks for ducking on every line, and without
  // the test a volume of 0.5 would go to 0.15, then 0.045.
  if (ducked && !musicVolume_ && music) {
    musicVolume_ = music->volume;
    music->volume *= kDuckedMusic;
  } else if (!ducked && musicVolume_) {
    if (music) music->volume = *musicVolume_;
    musicVolume_.reset();
  }
}

}  // namespace game
