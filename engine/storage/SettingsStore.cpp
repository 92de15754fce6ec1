#include "engine/storage/SettingsStore.h"

#include "engine/storage/FolderDurability.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using EntryMap = std::map<std::string, int32_t, std::less<>>;

constexpr std::string_view kHeader = "# busyoffice settings 1";
// Far more than any number of keys the game keeps; a larger "settings file" is something else.
constexpr off_t kLargestFile = 1 << 20;

bool IsValidKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

std::optional<std::pair<std::string_view, int32_t>> ParseEntry(std::string_view line) {
  const size_t tab = line.find('\t');
  if (tab == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view key = line.substr(0, tab);
  const std::string_view number = line.substr(tab + 1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (!IsValidKey(key) || error != std::errc{} || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return std::pair{key, value};
}

// Returns how many lines were not entries. Every line we write ends in a newline, so a last
// line without one was cut short and is not trusted.
int ParseEntries(std::string_view text, EntryMap& entries) {
  int ignored = 0;
  bool firstLine = true;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      return ignored + 1;
    }
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (std::exchange(firstLine, false) && line == kHeader) {
      continue;
    }
    if (const auto entry = ParseEntry(line)) {
      entries.insert_or_assign(std::string(entry->first), entry->second);
    } else {
      ++ignored;
    }
  }
  return ignored;
}

std::string Serialise(const EntryMap& entries) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, value] : entries) {
    text += key;
    text += '\t';
    text += std::to_string(value);
    text += '\n';
  }
  return text;
}

std::string ErrorText(int error) { return std::generic_category().message(error); }

std::string Failure(std::string_view step) { return std::string(step) + ": " + ErrorText(errno); }

// The reason the file cannot be read, empty on success; ENOENT when there is none.
// Only a regular file of a sensible size is read: a FIFO or a device in its place must not
// hang the start or fill the memory.
std::string ReadWholeFile(const fs::path& file, std::string& text) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return errno == ENOENT ? "ENOENT" : ErrorText(errno);
  }
  struct stat info {};
  std::string problem;
  if (::fstat(fd, &info) != 0) {
    problem = ErrorText(errno);
  } else if (!S_ISREG(info.st_mode)) {
    problem = "not a regular file";
  } else if (info.st_size > kLargestFile) {
    problem = "larger than 1 MB";
  }
  if (!problem.empty()) {
    ::close(fd);
    return problem;
  }
  char buffer[4096];
  ssize_t got = 0;
  while (text.size() <= static_cast<size_t>(kLargestFile) && (got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got > 0) {
      text.append(buffer, static_cast<size_t>(got));
    } else if (errno != EINTR) {
      break;
    }
  }
  const int error = got < 0 ? errno : 0;
  ::close(fd);
  return error == 0 ? "" : ErrorText(error);
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written > 0) {
      text.remove_prefix(static_cast<size_t>(written));
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// The failing step and its reason, or an empty string.
std::string WriteDurably(const fs::path& file, std::string_view text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    return Failure("create temporary file");
  }
  std::string failure;
  if (!WriteAll(fd, text)) {
    failure = Failure("write");
  } else if (::fsync(fd) != 0) {
    failure = Failure("flush to disk");
  }
  if (::close(fd) != 0 && failure.empty()) {
    failure = Failure("close");
  }
  return failure;
}

// Readers see either the old or the new file, never a mix: the new content goes to a
// temporary file beside it that is renamed over the old one only once it is on disk.
std::string ReplaceFile(const fs::path& file, std::string_view text) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code created;
  fs::create_directories(folder, created);
  if (created) {
    return "create folder: " + created.message();
  }
  // One name per writing process, so two writers never rename each other's half-written file;
  // one orphaned by a crash is removed when a store next opens the file.
  fs::path temp = file;
  temp += ".tmp." + std::to_string(::getpid());
  std::string failure = WriteDurably(temp, text);
  if (failure.empty() && ::rename(temp.c_str(), file.c_str()) != 0) {
    failure = Failure("rename");
  }
  if (!failure.empty()) {
    ::unlink(temp.c_str());
    return failure;
  }
  return MakeFolderDurable(folder);
}

// Temporary files of writers that died before their rename. A live writer's file is left alone.
void RemoveOrphanedTemporaries(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".tmp.";
  std::error_code ec;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) {
      continue;
    }
    int pid = 0;
    const char* digits = name.data() + prefix.size();
    const auto [end, error] = std::from_chars(digits, name.data() + name.size(), pid);
    const bool writerGone = error == std::errc{} && end == name.data() + name.size() && pid > 0 &&
                            ::kill(pid, 0) != 0 && errno == ESRCH;
    if (writerGone) {
      fs::remove(entry.path(), ec);
    }
  }
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file, ErrorSink onError)
    : file_(std::move(file)), onError_(std::move(onError)) {
  Load();
}

int32_t SettingsStore::GetInt(std::string_view key) const { return GetInt(key, 0); }

int32_t SettingsStore::GetInt(std::string_view key, int32_t absent) const {
  const auto entry = entries_.find(key);
  return entry == entries_.end() ? absent : entry->second;
}

bool SettingsStore::SetInt(std::string_view key, int32_t value) {
  if (!IsValidKey(key)) {
    ReportError("settings key \"" + std::string(key) + "\" not stored: keys are non-empty printable ASCII");
    return false;
  }
  auto entry = entries_.find(key);
  if (entry == entries_.end()) {
    entries_.emplace(key, value);
  } else if (entry->second != value || !diskCurrent_) {
    entry->second = value;
  } else {
    return true;
  }
  return Save();
}

bool SettingsStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) {
    return;
  }
  entries_.erase(entry);
  Save();
}

const std::map<std::string, int32_t, std::less<>>& SettingsStore::Entries() const { return entries_; }

const std::filesystem::path& SettingsStore::File() const { return file_; }

void SettingsStore::StopWriting(std::string reason) {
  notWritingReason_ = std::move(reason);
  saveProblem_ = notWritingReason_;
}

const std::string& SettingsStore::SaveProblem() const { return saveProblem_; }

void SettingsStore::Load() {
  RemoveOrphanedTemporaries(file_);
  std::string text;
  if (const std::string problem = ReadWholeFile(file_, text); !problem.empty()) {
    if (problem != "ENOENT") {
      // Nothing of it is trusted, and a save replaces it with a file that can be read.
      diskCurrent_ = false;
      ReportError("cannot read settings file " + file_.string() + ": " + problem);
    }
    return;
  }
  if (const int ignored = ParseEntries(text, entries_); ignored > 0) {
    // The damaged lines stay on disk until rewritten, so even an unchanged value must write.
    diskCurrent_ = false;
    ReportError("settings file " + file_.string() + ": " + std::to_string(ignored) +
                (ignored == 1 ? " damaged line" : " damaged lines") + " ignored");
  }
}

bool SettingsStore::Save() {
  const std::string failure =
      notWritingReason_.empty() ? ReplaceFile(file_, Serialise(entries_)) : notWritingReason_;
  diskCurrent_ = failure.empty();
  saveProblem_ = failure;
  if (!diskCurrent_) {
    ReportError("cannot save settings file " + file_.string() + ": " + failure);
  }
  return diskCurrent_;
}

void SettingsStore::ReportError(const std::string& message) const {
  if (onError_) {
    onError_(message);
  }
}

} // namespace engine
