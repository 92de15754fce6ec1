#pragma once
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Harness;

// Reads automation commands one a line and answers each with one JSON line, flushed at once, so
// another program can converse with the game. Bad lines answer {"error": ..., "line": N} and the
// rest still runs.
class ScriptRunner {
 public:
  explicit ScriptRunner(Harness& harness) : harness_(harness) {}

  // Runs to the end of the input (or until the game quits); false when any line failed.
  bool Run(std::istream& in, std::ostream& out);
  // One command; the answer, or an error object without the line number.
  nlohmann::json Execute(const std::vector<std::string>& words);

 private:
  Harness& harness_;
};

// Splits a script line into words: blanks separate, "double quotes" keep spaces, # starts a comment.
std::vector<std::string> SplitScriptLine(const std::string& line, std::string& error);

}  // namespace engine
