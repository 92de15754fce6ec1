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
// `key<TAB>value` line per entry, sorted by key. Keys are printable ASCII, at most 1000
// characters, with no space at either end. The reader also takes what a hand edit makes of
// that: Windows line ends, spaces for the tab or around it, "+30". The file never exceeds 1 MB.
// Used from the main thread only.
class SettingsStore {
public:
  using ErrorSink = std::function<void(const std::string& message)>;

  // Reads the file if it exists. A damaged or unreadable file gives one message to onError
  // naming the file; every valid entry is kept and the rest reads as absent. Such a file is
  // kept aside under a dated name (settings.txt.unread-20270103-091500) before the first write,
  // so nothing replaces what could not be read. A symlink is written through to its target.
  explicit SettingsStore(std::filesystem::path file, ErrorSink onError = {});

  int32_t GetInt(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t absent) const;
  // The value is readable at once and on disk before this returns. A failed write is
  // reported and the value is still kept in memory; an invalid key, or one that would make
  // the file larger than the next start reads, is reported and ignored. False in each case.
  bool SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  // For tools and automation: the game itself never deletes a key.
  void DeleteKey(std::string_view key);

  const std::map<std::string, int32_t, std::less<>>& Entries() const;
  const std::filesystem::path& File() const;
  // From now on values are kept in memory only and every change reports why it was not saved
  // (another game holds the folder).
  void StopWriting(std::string reason);
  // Asked before every write (is the save folder still this game's?); an answer that is not
  // empty stops writing for good, as StopWriting does.
  void CheckBeforeEachWrite(std::function<std::string()> check);
  // Why the last change could not be written to disk; empty once a write succeeds.
  const std::string& SaveProblem() const;
  // Why the file could not be read whole when the store opened; empty when it could.
  const std::string& ReadProblem() const;

private:
  void Load();
  void TakeNotRead(const std::string& problem);
  std::string Write(const std::filesystem::path& target, std::string_view text);
  bool Save(std::string_view text);
  void ReportError(const std::string& message) const;

  std::filesystem::path file_;
  ErrorSink onError_;
  std::map<std::string, int32_t, std::less<>> entries_;
  // False after a failed write, so writing an unchanged value retries instead of skipping.
  bool diskCurrent_ = true;
  // The file on disk was not read whole and must get another name before it is replaced.
  bool keepAside_ = false;
  std::function<std::string()> writeCheck_;
  std::string notWritingReason_;
  std::string saveProblem_;
  std::string readProblem_;
};

} // namespace engine
