#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

namespace game {

// The voice that speaks every instruction and result, so that a child who cannot read yet can
// play. A sentence is a list of lines of the voice table (voice/lines.json) played one after the
// other: fixed words, then the letters or digits of a value. A new sentence cuts the old one off;
// the music is quieter while the voice speaks; the sound switch silences it with everything else
// and the voice switch (VoiceToggle) silences only it. One voice object lives for the whole run.
class Voice : public engine::ComponentOf<Voice, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Voice";

  // What a player hears now, for tests and the automation's `dump Voice`: the line sounding (empty
  // while the voice is quiet) and the whole sentence, its lines separated by spaces.
  std::string speaking;
  std::string sentence;

  // The run's voice; it is made in the running scene and kept across scene changes.
  static Voice& Inst();

  // Says one line of the table.
  static void Say(std::string_view key);
  // Says the line that speaks for this on-screen text; a text with no line says nothing.
  static void SayShown(std::string_view shownText);
  // Says the line, then the value character by character, then the closing line (if any).
  static void Spell(std::string_view key, std::string_view value, std::string_view closingKey = {});
  // Says these lines in turn.
  static void SayAll(std::vector<std::string> keys);
  // Stops what is being said.
  static void Hush();

  // The voice switch, stored: off, nothing is said (and what was being said stops).
  static bool IsOff();
  static void SetOff(bool off);

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Speak(std::vector<std::string> keys);
  void PlayNext();
  void StopClip();
  void DuckMusic(bool ducked);

  static inline Voice* instance_ = nullptr;
  std::vector<std::string> queue_;  // the sentence's lines still to come
  engine::VoiceId clip_ = engine::kNoVoice;
  float clipLeft_ = 0;                // seconds of the sounding line still to play
  std::optional<float> musicVolume_;  // the music's own volume while it is ducked
};

}  // namespace game
