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

void Offer(Runtime& game) {
  Current() = std::make_unique<Automation>(game);
}
void Withdraw() {
  Current().reset();
}
bool Driving() {
  return Current() && Current()->driving;
}

}  // namespace engine::page_automation

// Called by the page's script between animation frames (Module.automation in web/busyoffice.js):
// one command line, its JSON answer, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* busy_automation_command(const char* line) {
  using engine::page_automation::Current;
  if (!Current()) return R"({"error": "the game is not running"})";
  // Commands step as a headless run does, each frame waiting for what it loads, so what they answer
  // never depends on how fast the page's threads are.
  Current()->harness.Game().SetWaitForPictures(true);
  const uint64_t before = Current()->harness.FrameCount();
  std::string error;
  std::vector<std::string> words = engine::SplitScriptLine(line, error);
  nlohmann::json answer = !error.empty()  ? nlohmann::json{{"error", error}}
                          : words.empty() ? nlohmann::json::object()
                                          : Current()->runner.Execute(words);
  // The first command that steps the game takes its frames over; looking at it (dump, scene,
  // settings) leaves the player in charge, so a test can find a button and press it for real.
  if (Current()->harness.FrameCount() != before) Current()->driving = true;
  if (!Current()->driving) Current()->harness.Game().SetWaitForPictures(false);
  Current()->answer = answer.dump();
  return Current()->answer.c_str();
}

// Hands the frames back to the game's own loop (a test measuring the page's frame rate).
extern "C" EMSCRIPTEN_KEEPALIVE void busy_automation_release() {
  using engine::page_automation::Current;
  if (!Current()) return;
  Current()->driving = false;
  Current()->harness.Game().SetWaitForPictures(false);
}

// Where a point of the game's world is on the page, in CSS pixels from the canvas's top left
// (`axis` 0 for x, 1 for y): for a test's real touches.
extern "C" EMSCRIPTEN_KEEPALIVE float busy_world_to_page(float x, float y, int axis) {
  using engine::page_automation::Current;
  if (!Current()) return 0;
  const engine::Vec2 pixel = Current()->harness.WorldToPixel({x, y});
  return EM_ASM_DOUBLE(
      {
        return ($1 ? $0 * Module.canvas.clientHeight / Module.canvas.height
                   : $0 * Module.canvas.clientWidth / Module.canvas.width);
      },
      axis ? pixel.y : pixel.x, axis);
}
