#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Key to int32 store, the only persistent state of the game. Every change is written at once
// and atomically, so a crash at any instant leaves either the old or the new file on disk.
//
// On disk it is a text file a person can read and edit: a header line, then one
// `key<TAB>value` line per entry, sorted by key. Keys are non-empty printable ASCII.
// Used from the main thread only.
class SettingsStore {
public:
  using ErrorSink = std::function<void(const std::string& message)>;

  // Reads the file if it exists. A damaged or unreadable file gives one message to onError
  // naming the file; every valid entry is kept and the rest reads as absent.
  explicit SettingsStore(std::filesystem::path file, ErrorSink onError = {});

  int32_t GetInt(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t absent) const;
  // The value is readable at once and on disk before this returns. A failed write is
  // reported and the value is still kept in memory; an invalid key is reported and ignored.
  // False in both cases.
  bool SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  // For tools and automation: the game itself never deletes a key.
  void DeleteKey(std::string_view key);

  const std::map<std::string, int32_t, std::less<>>& Entries() const;
  const std::filesystem::path& File() const;
  // From now on values are kept in memory only and every change reports why it was not saved
  // (another game holds the folder).
  void StopWriting(std::string reason);
  // Why the last change could not be written to disk; empty once a write succeeds.
  const std::string& SaveProblem() const;

private:
  void Load();
  bool Save();
  void ReportError(const std::string& message) const;

  std::filesystem::path file_;
  ErrorSink onError_;
  std::map<std::string, int32_t, std::less<>> entries_;
  // False after a failed write, so writing an unchanged value retries instead of skipping.
  bool diskCurrent_ = true;
  std::string notWritingReason_;
  std::string saveProblem_;
};

} // namespace engine
