/*
 * Runs a script against the harness, one line at a time. Run reads a line, SplitScriptLine cuts it
 * into words, and Execute picks the command by the first word and returns a JSON answer. The
 * helpers check arguments and throw CommandError, which Execute turns into an error answer, so a
 * bad argument ends its own command and not the script. An answer holding the key "error" is what
 * marks a line as failed.
 */
#include "engine/app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <istream>
#include <limits>
#include <ostream>

#include "engine/app/AutomationHooks.h"
#include "engine/app/Harness.h"
#include "engine/platform/Log.h"

namespace engine {

using nlohmann::json;

namespace {
// Thrown by the argument helpers and the command branches, and caught only in Execute. Other
// exception types pass through Execute to its caller.
struct CommandError {
  std::string message;
};

// No run could finish more frames than this; a larger count is a mistake, not a long wait.
constexpr long long kMostFrames = 10'000'000;
// Coordinates far outside any screen still convert to pixels safely.
constexpr float kFarthestPoint = 1e6f;

// Reads word `i` as a float and throws if it is missing or malformed.
float Number(const std::vector<std::string>& w, size_t i) {
  if (i >= w.size()) throw CommandError{"missing number"};
  float value = 0;
  const std::string& s = w[i];
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole word must be used up, so "12px" fails although from_chars reads the 12. It also
  // accepts "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
    throw CommandError{"not a number: " + s};
  return value;
}

float Coordinate(const std::vector<std::string>& w, size_t i) {
  float value = Number(w, i);
  if (std::fabs(value) > kFarthestPoint) throw CommandError{"coordinate out of range: " + w[i]};
  return value;
}

// A whole number written as one, exactly, between min and max.
int Whole(const std::vector<std::string>& w, size_t i, long long min, long long max) {
  if (i >= w.size()) throw CommandError{"missing number"};
  const std::string& s = w[i];
  long long value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // A number too big even for long long gets the range message too, not "not a whole number". With
  // limits 0 to 10000000, "10000001" and a 30-digit number are both out of range, while "12x"
  // falls through to the next check.
  if (ec == std::errc::result_out_of_range ||
      (ec == std::errc() && end == s.data() + s.size() && (value < min || value > max)))
    throw CommandError{s + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")"};
  if (ec != std::errc() || end != s.data() + s.size()) throw CommandError{"not a whole number: " + s};
  // Callers must pass limits that fit an int, or this cast would change the value.
  return static_cast<int>(value);
}

int FrameCount(const std::vector<std::string>& w, size_t i) {
  return Whole(w, i, 0, kMostFrames);
}

const std::string& Word(const std::vector<std::string>& w, size_t i) {
  if (i >= w.size()) throw CommandError{"missing argument"};
  return w[i];
}

Key KeyNamed(const std::string& name) {
  if (name == "back") return Key::Back;
  if (name == "backspace") return Key::Backspace;
  if (name == "enter") return Key::Enter;
  throw CommandError{"keys are back, backspace and enter: " + name};
}

// The upper limit catches stray words and the lower one lets branches index `w` directly
// afterwards, so it has to run before they touch `w[1]`. The counts include the command itself:
// "tap X Y" is 3.
void ExpectCount(const std::vector<std::string>& w, size_t min, size_t max) {
  if (w.size() < min || w.size() > max) throw CommandError{"wrong number of arguments for " + w[0]};
}

json LogReport(Runtime& game) {
  json lines = json::array();
  for (const LogLine& l : game.GetLog().Take())
    lines.push_back({{"frame", l.frame}, {"priority", std::string(LogPriorityName(l.priority))}, {"text", l.text}});
  return {{"log", lines}};
}

json SettingsReport(Runtime& game) {
  json settings = json::object();
  for (const auto& [key, value] : game.GetSettings().Entries()) settings[key] = value;
  return {{"settings", settings}};
}

// The name serves both to find the report and as the key of the answer.
json Report(const std::string& name) {
  const AutomationReport* report = FindAutomationReport(name);
  if (!report) throw CommandError{"nothing reports " + name + " in this build"};
  return {{name, (*report)()}};
}
}  // namespace

// Quotes may open or close inside a word and there is no escape for them: ab"c d"e is the single
// word "abc de". `error` is set on a fault but not cleared on success, so pass in an empty string.
std::vector<std::string> SplitScriptLine(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  std::string current;
  bool quoted = false, inWord = false;
  for (char c : line) {
    if (quoted) {
      if (c == '"')
        quoted = false;
      else
        current += c;
    } else if (c == '"') {
      // Marking the word as begun here lets "" count as an empty argument instead of vanishing.
      quoted = inWord = true;
    } else if (c == '#') {
      // Outside quotes this ends the line even in mid-word: a#b gives just "a".
      break;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      // Taking \r as a blank keeps Windows line endings out of the last word.
      if (inWord) words.push_back(current), current.clear(), inWord = false;
    } else {
      current += c;
      inWord = true;
    }
  }
  // The unfinished word is still returned, so callers must look at `error` before using the words.
  if (quoted) error = "unterminated quote";
  if (inWord) words.push_back(current);
  return words;
}

// Needs at least one word, which Run makes sure of. Branches that act on the game mostly fall out
// of the chain to the frame report at the end; queries and a few others return an answer of their
// own.
json ScriptRunner::Execute(const std::vector<std::string>& w) {
  Harness& h = harness_;
  Runtime& game = h.Game();
  // Evaluated when called, after the command, so it gives the frame and scene the command ended
  // on.
  auto frameReport = [&] { return json{{"frame", h.FrameCount()}, {"scene", h.BuildIndex()}}; };
  try {
    const std::string& c = w.at(0);
    if (c == "frames")
      ExpectCount(w, 2, 2), h.Frames(FrameCount(w, 1));
    else if (c == "seconds") {
      ExpectCount(w, 2, 2);
      float seconds = Number(w, 1);
      // The same ceiling as for "frames", in time: 10,000,000 steps of 1/60 second are about
      // 166,667 seconds.
      if (seconds < 0 || seconds > kMostFrames * Runtime::kFixedStep)
        throw CommandError{"seconds out of range: " + w[1]};
      h.Seconds(seconds);
    } else if (c == "tap")
      ExpectCount(w, 3, 3), h.Tap({Coordinate(w, 1), Coordinate(w, 2)});
    else if (c == "tap-object") {
      ExpectCount(w, 2, 2);
      if (!h.TapObject(w[1])) return {{"error", "not found"}, {"name", w[1]}};
    } else if (c == "click")
      ExpectCount(w, 3, 3), h.Click({Coordinate(w, 1), Coordinate(w, 2)});
    else if (c == "click-object") {
      ExpectCount(w, 2, 2);
      if (!h.ClickObject(w[1])) return {{"error", "not found"}, {"name", w[1]}};
    } else if (c == "press")
      ExpectCount(w, 3, 3), h.Press({Coordinate(w, 1), Coordinate(w, 2)});
    else if (c == "move")
      ExpectCount(w, 3, 3), h.Move({Coordinate(w, 1), Coordinate(w, 2)});
    else if (c == "release")
      ExpectCount(w, 1, 1), h.Release();
    else if (c == "drag") {
      ExpectCount(w, 4, 5);
      // The frame count is optional, 10 when left out, and a given one must be at least 1.
      int frames = w.size() == 5 ? Whole(w, 4, 1, kMostFrames) : 10;
      if (!h.Drag(w[1], {Coordinate(w, 2), Coordinate(w, 3)}, frames)) return {{"error", "not found"}, {"name", w[1]}};
    } else if (c == "key") {
      ExpectCount(w, 2, 2);
      h.PressKey(KeyNamed(Word(w, 1)));
    } else if (c == "type") {
      ExpectCount(w, 2, 2);
      h.Type(w[1]);
    } else if (c == "dump") {
      ExpectCount(w, 2, 2);
      GameObject* o = h.Find(w[1]);
      return o ? h.Dump(*o) : json{{"error", "not found"}, {"name", w[1]}};
    } else if (c == "scene")
      return h.SceneReport();
    else if (c == "globals")
      return Report("globals");
    else if (c == "ads")
      return Report("ads");
    else if (c == "settings")
      return SettingsReport(game);
    else if (c == "set-setting") {
      ExpectCount(w, 3, 3);
      // The limits are those of 32 bits, so a larger number is refused instead of being stored as
      // another value.
      int value = Whole(w, 2, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
      if (!game.GetSettings().SetInt(w[1], value)) throw CommandError{"setting \"" + w[1] + "\" not stored, see log"};
      return SettingsReport(game);
    } else if (c == "del-setting") {
      ExpectCount(w, 2, 2);
      game.GetSettings().DeleteKey(w[1]);
      return SettingsReport(game);
    } else if (c == "log")
      return LogReport(game);
    else if (c == "net") {
      ExpectCount(w, 2, 2);
      if (w[1] != "on" && w[1] != "off") throw CommandError{"net takes on or off"};
      game.GetPlatform().SetNetworkOverride(w[1] == "on");
      return {{"net", w[1] == "on"}};
    } else if (c == "screenshot") {
      ExpectCount(w, 2, 2);
      if (!h.Screenshot(w[1])) throw CommandError{"cannot write " + w[1]};
      return {{"screenshot", w[1]}};
    } else if (c == "load") {
      ExpectCount(w, 2, 2);
      int index = Whole(w, 1, 0, std::numeric_limits<int>::max());
      if (!game.GetScenes().BuildList().contains(index)) throw CommandError{"no scene with build index " + w[1]};
      game.GetScenes().LoadScene(index);
      return {{"load", index}};
    } else if (const AutomationCommand* extra = FindAutomationCommand(c)) {
      // Registered commands are looked up last, so one cannot replace a built-in name. They get
      // the arguments without the command word and must check the count themselves.
      return (*extra)(std::vector<std::string>(w.begin() + 1, w.end()));
    } else
      throw CommandError{"unknown command " + c};
    return frameReport();
  } catch (const CommandError& e) {
    return {{"error", e.message}};
  }
}

bool ScriptRunner::Run(std::istream& in, std::ostream& out) {
  bool ok = true;
  std::string line;
  // Blank and comment lines are counted though they get no answer, so the reported number matches
  // the line in the script.
  for (int number = 1; std::getline(in, line); ++number) {
    std::string error;
    std::vector<std::string> words = SplitScriptLine(line, error);
    if (words.empty() && error.empty()) continue;
    json answer = error.empty() ? Execute(words) : json{{"error", error}};
    if (answer.contains("error")) {
      answer["line"] = number;
      ok = false;
    }
    // Script words are echoed back and need not be UTF-8; JSON output must be.
    out << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    // Tested after the answer is written, so the command that made the game quit is still
    // answered. The lines left over are not run and do not count as failures.
    if (harness_.Game().GetPlatform().QuitRequested()) break;
  }
  return ok;
}

}  // namespace engine
