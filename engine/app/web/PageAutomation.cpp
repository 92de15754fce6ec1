#include "engine/app/PageAutomation.h"

#include <emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/ScriptRunner.h"

namespace engine::page_automation {

namespace {
struct Automation {
  explicit Automation(Runtime& game) : harness(game), runner(harness) {}
  Harness harness;
  ScriptRunner runner;
  bool driving = false;
  std::string answer;
};

std::unique_ptr<Automation>& Current() {
  static std::unique_ptr<Automation> automation;
  return automation;
}
}  // namespace

void Offer(Runtime& game) { Current() = std::make_unique<Automation>(game); }
void Withdraw() { Current().reset(); }
bool Driving() { return Current() && Current()->driving; }

}  // namespace engine::page_automation

// Called by the page's script between animation frames (Module.automation in web/busyoffice.js):
// one command line, its JSON answer, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* busy_automation_command(const char* line) {
  using engine::page_automation::Current;
  if (!Current()) return R"({"error": "the game is not running"})";
  Current()->driving = true;
  std::string error;
  std::vector<std::string> words = engine::SplitScriptLine(line, error);
  nlohmann::json answer = !error.empty()  ? nlohmann::json{{"error", error}}
                          : words.empty() ? nlohmann::json::object()
                                          : Current()->runner.Execute(words);
  Current()->answer = answer.dump();
  return Current()->answer.c_str();
}
