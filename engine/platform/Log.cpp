/*
 * Sends log lines to SDL and to the innermost installed LogCapture. Captures form a chain through
 * previous_, so they must be destroyed in the reverse order of their creation.
 */
#include "engine/platform/Log.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Services.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
LogCapture* capture = nullptr;

SDL_LogPriority ToSdl(LogPriority priority) {
  switch (priority) {
    case LogPriority::Verbose: return SDL_LOG_PRIORITY_VERBOSE;
    case LogPriority::Debug: return SDL_LOG_PRIORITY_DEBUG;
    case LogPriority::Info: return SDL_LOG_PRIORITY_INFO;
    case LogPriority::Warn: return SDL_LOG_PRIORITY_WARN;
    case LogPriority::Error: return SDL_LOG_PRIORITY_ERROR;
  }
  // Reached only by a value outside the enumerators; having no default case lets the compiler warn
  // when a new priority is not handled.
  return SDL_LOG_PRIORITY_INFO;
}
}  // namespace

std::string_view LogPriorityName(LogPriority priority) {
  switch (priority) {
    case LogPriority::Verbose: return "verbose";
    case LogPriority::Debug: return "debug";
    case LogPriority::Info: return "info";
    case LogPriority::Warn: return "warn";
    case LogPriority::Error: return "error";
  }
  return "info";
}

LogCapture::LogCapture() : previous_(capture) { capture = this; }

LogCapture::~LogCapture() { capture = previous_; }

std::vector<LogLine> LogCapture::Take() {
  std::vector<LogLine> taken;
  taken.swap(lines_);
  return taken;
}

bool LogCapture::Contains(std::string_view text) const {
  // Compares whole lines: if "load failed" was captured, searching for "load" finds nothing.
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

void Log::Write(LogPriority priority, std::string_view text) {
  // SDL needs text that ends in a null character, which a string_view does not promise. The copy
  // is moved into the capture only after SDL has used it.
  std::string line(text);
  // "%s" keeps any percent sign in the text from being read as a format.
  SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, ToSdl(priority), "%s", line.c_str());
  Clock* clock = CurrentServices().clock;
  // Without a clock the line is recorded as frame 0.
  if (capture) capture->Add({clock ? clock->FrameCount() : 0, priority, std::move(line)});
}

}  // namespace engine
