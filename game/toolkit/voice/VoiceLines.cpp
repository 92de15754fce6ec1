/*
 * Loads the voice's two data sources and turns characters and numbers into line keys. One table
 * ties on-screen text to a key, the other ties a key to its stretch of a shared sound file. Both
 * are built on first use and kept for the run, so a load that failed is not tried again.
 */
#include "game/toolkit/voice/VoiceLines.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneError.h"

namespace game {

bool VoiceLines::Has(std::string_view key) const {
  return std::any_of(lines_.begin(), lines_.end(), [key](const VoiceLine& line) { return line.key == key; });
}

std::optional<std::string> VoiceLines::KeyShowing(std::string_view shown) const {
  // The match is exact and the first line in file order wins. Lines without a shown text are
  // passed over, so an empty string finds nothing.
  for (const VoiceLine& line : lines_)
    if (!line.show.empty() && line.show == shown) return line.key;
  return std::nullopt;
}

VoiceLines ReadVoiceLines(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw engine::SceneError(file + ": cannot be read");
  try {
    const auto table = nlohmann::json::parse(in);
    std::vector<VoiceLine> lines;
    // A missing "key" or "say" throws and rejects the whole table; a missing "show" just becomes
    // empty.
    for (const auto& entry : table.at("lines"))
      lines.push_back(
          {entry.at("key").get<std::string>(), entry.value("show", std::string()), entry.at("say").get<std::string>()});
    return VoiceLines(std::move(lines));
  } catch (const nlohmann::json::exception& error) {
    throw engine::SceneError(file + ": " + error.what());
  }
}

const VoiceLines& GameVoiceLines() {
  static const VoiceLines lines = [] {
    auto file = engine::GameAssetPaths().Find("voice", "lines", {".json"});
    try {
      if (file) return ReadVoiceLines(file->string());
      engine::Log::Error("Voice: no voice/lines.json in the game's data; nothing will be said");
    } catch (const engine::SceneError& error) {
      engine::Log::Error(std::string("Voice: ") + error.what());
    }
    return VoiceLines({});
  }();
  return lines;
}

const std::map<std::string, engine::AudioClipHandle, std::less<>>& GameVoiceClips() {
  static const auto clips = [] {
    std::map<std::string, engine::AudioClipHandle, std::less<>> found;
    const auto sound = engine::GameAssetPaths().FindSound("Voice");
    const auto index = sound ? std::optional(sound->parent_path() / "Voice.json") : std::nullopt;
    // Without the sound file the path is empty and the open fails, so the one test below covers
    // both missing files.
    std::ifstream in(index ? *index : std::filesystem::path());
    if (!in) {
      engine::Log::Error("Voice: no sounds/Voice.ogg with its Voice.json in the game's data; nothing will be said");
      return found;
    }
    try {
      const nlohmann::json places = nlohmann::json::parse(in);
      for (auto it = places.begin(); it != places.end(); ++it) {
        // Each entry holds start and length in seconds: [2.5, 0.8] is a clip that begins 2.5 s
        // into the shared file and lasts 0.8 s. A malformed entry throws to the handler below, and
        // the clips found before it are kept.
        const float start = it->at(0).get<float>(), length = it->at(1).get<float>();
        found.emplace(it.key(), std::make_shared<const engine::AudioClip>("Voice/" + it.key(), *sound, length, start));
      }
    } catch (const nlohmann::json::exception& error) {
      engine::Log::Error("Voice: " + index->string() + ": " + error.what());
    }
    return found;
  }();
  return clips;
}

std::string KeyLineOf(char c) {
  // The character functions are undefined for negative values, which a plain char can hold for
  // non-ASCII bytes.
  const auto u = static_cast<unsigned char>(c);
  if (c == '/') return "Key/Slash";
  if (c == ' ') return "Key/Space";
  if (std::isalnum(u)) return std::string("Key/") + static_cast<char>(std::toupper(u));
  return {};
}

std::vector<std::string> SpelledOut(std::string_view value) {
  std::vector<std::string> keys;
  for (char c : value)
    if (std::string key = KeyLineOf(c); !key.empty()) keys.push_back(std::move(key));
  return keys;
}

std::vector<std::string> NumberSaid(int32_t n) {
  constexpr int32_t kLargestWord = 20;
  // 15 becomes "Number/15", while 7 becomes "Key/7" and 42 becomes "Key/4", "Key/2".
  if (n >= 10 && n <= kLargestWord) return {"Number/" + std::to_string(n)};
  return SpelledOut(std::to_string(n));
}

}  // namespace game
