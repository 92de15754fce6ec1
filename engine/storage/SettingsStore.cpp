#include "engine/storage/SettingsStore.h"

#include "engine/storage/FolderDurability.h"
#include "engine/storage/MoveAside.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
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
// Only this much of a file is read, and a write that would make it larger is refused.
constexpr size_t kLargestFile = 1 << 20;
constexpr size_t kLongestKey = 1000;

// Hand edits add spaces, tabs and Windows line ends around what they meant.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Every key reads back as written: no spaces at either end, which the reader trims.
bool IsValidKey(std::string_view key) {
  return !key.empty() && key.size() <= kLongestKey && key.front() != ' ' && key.back() != ' ' &&
         std::all_of(key.begin(), key.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// A whole number that fits, with an optional sign ("+30" is 30).
std::optional<int32_t> ParseNumber(std::string_view number) {
  if (number.size() > 1 && number.front() == '+' && number[1] >= '0' && number[1] <= '9') number.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
  return value;
}

// `key<TAB>value` as written, or as a person may have edited it: spaces in place of the tab,
// more than one tab, spaces at the ends.
std::optional<std::pair<std::string_view, int32_t>> ParseEntry(std::string_view line) {
  line = Trimmed(line);
  size_t split = line.find('\t');
  if (split == std::string_view::npos) split = line.find_last_of(' ');
  if (split == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trimmed(line.substr(0, split));
  const std::optional<int32_t> value = ParseNumber(Trimmed(line.substr(split + 1)));
  if (!IsValidKey(key) || !value) return std::nullopt;
  return std::pair{key, *value};
}

struct ParseResult {
  int ignored = 0;          // lines that are not entries
  bool unfinished = false;  // the last line has no line end
};

// Every line we write ends in a newline, so a last line without one was either cut short or
// edited by hand: its value is taken, but the file is not trusted to be whole.
ParseResult ParseEntries(std::string_view text, EntryMap& entries) {
  ParseResult result;
  bool firstLine = true;
  while (!text.empty()) {
    size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      result.unfinished = true;
      end = text.size();
    }
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (std::exchange(firstLine, false) && Trimmed(line) == kHeader) continue;
    if (Trimmed(line).empty()) continue;
    if (const auto entry = ParseEntry(line)) {
      entries.insert_or_assign(std::string(entry->first), entry->second);
    } else {
      ++result.ignored;
    }
  }
  return result;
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

// The reason the file cannot be read, empty on success; ENOENT when there is none. Only a
// regular file is read, and only its first kLargestFile bytes (`cut` tells there was more): a
// FIFO or a device in its place must not hang the start or fill the memory.
std::string ReadFileHead(const fs::path& file, std::string& text, bool& cut) {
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
  }
  if (!problem.empty()) {
    ::close(fd);
    return problem;
  }
  char buffer[4096];
  ssize_t got = 0;
  while (text.size() <= kLargestFile && (got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got > 0) {
      text.append(buffer, static_cast<size_t>(got));
    } else if (errno != EINTR) {
      break;
    }
  }
  const int error = got < 0 ? errno : 0;
  ::close(fd);
  cut = text.size() > kLargestFile;
  if (cut) {
    // What follows the last whole line of the head is not read at all.
    const size_t lastLineEnd = text.rfind('\n', kLargestFile - 1);
    text.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
  }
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

// The file a save replaces. A symlink is followed to its target, so the link stays and its
// target is what updates; one that leads to anything but a regular file (or to nothing yet) is
// itself what a save replaces, after it is kept aside.
fs::path WrittenFile(const fs::path& file) {
  fs::path target = file;
  std::error_code ec;
  for (int hop = 0; hop < 40 && fs::is_symlink(target, ec); ++hop) {
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) return file;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  const fs::file_status status = fs::status(target, ec);
  const bool usable = fs::is_regular_file(status) ||
                      (status.type() == fs::file_type::not_found && fs::is_directory(target.parent_path(), ec));
  return usable && !fs::is_symlink(target, ec) ? target : file;
}

// settings.txt.unread-20270103-091500, with -2, -3 ... when that name is taken.
fs::path KeptAsideName(const fs::path& file, int attempt) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  fs::path name = file;
  name += ".unread-" + std::string(stamp) + (attempt > 1 ? "-" + std::to_string(attempt) : "");
  return name;
}

// Puts the file under a dated name no other file has, so what could not be read is never
// overwritten. A second name for it keeps the file in its place until the new one is renamed
// over it; where the system will not give one (a file of another owner), it is moved instead.
std::string KeepAside(const fs::path& file, fs::path& keptAs) {
  for (int attempt = 1; attempt < 100; ++attempt) {
    keptAs = KeptAsideName(file, attempt);
    if (::link(file.c_str(), keptAs.c_str()) == 0) return "";
    if (errno == ENOENT) return "";  // gone meanwhile: nothing left to keep
    if (errno == EEXIST) continue;
    if (MoveWithoutReplacing(file, keptAs)) return "";
    if (errno == ENOENT) return "";
    if (errno != EEXIST) return Failure("keep the unread file aside as " + keptAs.string());
  }
  return "keep the unread file aside: every dated name is taken";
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
    ReportError("settings key \"" + std::string(key.substr(0, 80)) + (key.size() > 80 ? "...\"" : "\"") +
                " not stored: keys are printable ASCII, 1 to " + std::to_string(kLongestKey) +
                " characters, without a space at either end");
    return false;
  }
  auto entry = entries_.find(key);
  if (entry != entries_.end() && entry->second == value && diskCurrent_) return true;
  std::optional<int32_t> before;
  if (entry == entries_.end()) {
    entry = entries_.emplace(key, value).first;
  } else {
    before = std::exchange(entry->second, value);
  }
  std::string text = Serialise(entries_);
  if (text.size() > kLargestFile) {
    // The next start would not read such a file whole: the value is refused, not acknowledged.
    if (before) {
      entry->second = *before;
    } else {
      entries_.erase(entry);
    }
    ReportError("settings key \"" + std::string(key.substr(0, 80)) + "\" not stored: the settings file " +
                file_.string() + " would be larger than 1 MB");
    return false;
  }
  return Save(text);
}

bool SettingsStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) {
    return;
  }
  entries_.erase(entry);
  Save(Serialise(entries_));
}

const std::map<std::string, int32_t, std::less<>>& SettingsStore::Entries() const { return entries_; }

const std::filesystem::path& SettingsStore::File() const { return file_; }

void SettingsStore::StopWriting(std::string reason) {
  notWritingReason_ = std::move(reason);
  saveProblem_ = notWritingReason_;
}

void SettingsStore::CheckBeforeEachWrite(std::function<std::string()> check) {
  writeCheck_ = std::move(check);
}

const std::string& SettingsStore::SaveProblem() const { return saveProblem_; }

const std::string& SettingsStore::ReadProblem() const {
  return readProblem_;
}

void SettingsStore::Load() {
  RemoveOrphanedTemporaries(WrittenFile(file_));
  std::string text;
  bool cut = false;
  if (const std::string problem = ReadFileHead(file_, text, cut); !problem.empty()) {
    if (problem != "ENOENT") {
      // Nothing of it is trusted, and a save replaces it with a file that can be read.
      TakeNotRead("cannot read settings file " + file_.string() + ": " + problem);
    }
    return;
  }
  const ParseResult parsed = ParseEntries(text, entries_);
  std::string problem;
  if (parsed.ignored > 0) {
    problem = std::to_string(parsed.ignored) + (parsed.ignored == 1 ? " damaged line" : " damaged lines") + " ignored";
  }
  if (parsed.unfinished) problem += std::string(problem.empty() ? "" : ", ") + "the last line has no line end";
  if (cut) problem += std::string(problem.empty() ? "" : ", ") + "only the first 1 MB was read";
  if (!problem.empty()) TakeNotRead("settings file " + file_.string() + ": " + problem);
}

// Reported once; the file stays where it is until the first write keeps it aside.
void SettingsStore::TakeNotRead(const std::string& problem) {
  readProblem_ = problem;
  keepAside_ = true;
  diskCurrent_ = false;
  ReportError(problem + "; it is kept aside before anything is saved");
}

// Nothing replaces what could not be read until it has another name.
std::string SettingsStore::Write(const std::filesystem::path& target, std::string_view text) {
  if (keepAside_) {
    std::filesystem::path keptAs;
    if (std::string failure = KeepAside(target, keptAs); !failure.empty()) return failure;
    keepAside_ = false;
    ReportError("settings file " + target.string() + " kept aside as " + keptAs.string());
  }
  return ReplaceFile(target, text);
}

bool SettingsStore::Save(std::string_view text) {
  if (notWritingReason_.empty() && writeCheck_) {
    if (std::string reason = writeCheck_(); !reason.empty()) StopWriting(std::move(reason));
  }
  const std::string failure = notWritingReason_.empty() ? Write(WrittenFile(file_), text) : notWritingReason_;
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
