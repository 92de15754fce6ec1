#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// The table of everything the voice says (voice/lines.json): each line's key, the on-screen text
// it speaks for (if any) and the words said, which the build spoke into sounds/Voice/<key>.ogg.
struct VoiceLine {
  std::string key, show, say;
};

class VoiceLines {
 public:
  explicit VoiceLines(std::vector<VoiceLine> lines) : lines_(std::move(lines)) {}

  const std::vector<VoiceLine>& All() const { return lines_; }
  bool Has(std::string_view key) const;
  // The line that speaks for this on-screen text.
  std::optional<std::string> KeyShowing(std::string_view shown) const;

 private:
  std::vector<VoiceLine> lines_;
};

// Reads a table file; throws SceneError naming the file when it cannot be read.
VoiceLines ReadVoiceLines(const std::string& file);
// The game's table, read once from its data; an empty table (and an error in the log) without one.
const VoiceLines& GameVoiceLines();

// Every line's clip, by key: its part of sounds/Voice.ogg, where sounds/Voice.json (both made by
// the build) places it. Read once; empty (and an error in the log) when they are missing.
const std::map<std::string, engine::AudioClipHandle, std::less<>>& GameVoiceClips();

// The line that says one typed character, as it is spelled out: "Key/A", "Key/7", "Key/Slash", "Key/Space".
// Lower case is said as upper case; empty for a character with no line.
std::string KeyLineOf(char c);
// The lines that spell out a value, one a character; characters with no line are left out.
std::vector<std::string> SpelledOut(std::string_view value);
// An amount or a count as a child hears it: a number word up to twenty, digits above.
std::vector<std::string> NumberSaid(int32_t n);

}  // namespace game
