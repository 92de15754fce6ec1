#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogPriority { Verbose, Debug, Info, Warn, Error };

std::string_view LogPriorityName(LogPriority priority);

struct LogLine {
  uint64_t frame;
  LogPriority priority;
  std::string text;
};

// Keeps the lines written while it is installed (tests, the automation `log` command).
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();
  const std::vector<LogLine>& Lines() const { return lines_; }
  std::vector<LogLine> Take();
  bool Contains(std::string_view text) const;
  void Add(LogLine line) { lines_.push_back(std::move(line)); }

 private:
  std::vector<LogLine> lines_;
  LogCapture* previous_;
};

// The game's log: every line goes to SDL_Log under the application category and to the capture.
namespace Log {
void Write(LogPriority priority, std::string_view text);
inline void Verbose(std::string_view text) { Write(LogPriority::Verbose, text); }
inline void Info(std::string_view text) { Write(LogPriority::Info, text); }
inline void Warn(std::string_view text) { Write(LogPriority::Warn, text); }
inline void Error(std::string_view text) { Write(LogPriority::Error, text); }
}  // namespace Log

}  // namespace engine
