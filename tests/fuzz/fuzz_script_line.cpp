// Any script text is answered line by line with valid JSON, whatever its bytes or numbers.
// Commands that write files or run for long are turned into harmless ones first: the fuzzer must
// not fill the disk, and a long wait is a test of patience, not of parsing.
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/app/ScriptRunner.h"
#include "engine/ui/Fonts.h"

namespace {
engine::Harness* game = nullptr;

bool Harmless(const std::vector<std::string>& words) {
  if (words.empty()) return true;
  const std::string& c = words[0];
  if (c == "screenshot") return false;
  if (c == "frames" || c == "seconds" || c == "drag")
    for (size_t i = 1; i < words.size(); ++i)
      if (words[i].size() > 3) return false;  // at most 999 frames or seconds
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
  TTF_Init();
  engine::RegisterEngineComponents();
  game = new engine::Harness(engine::Harness::Setup{.draw = false});
  // Freed at the end so the leak check at exit sees only what an input leaked. The font table is
  // made first, so it outlives this handler.
  engine::GameFont(12, false);
  std::atexit([] {
    delete game;
    engine::CloseGameFonts();
    TTF_Quit();
  });
  game->LoadSceneFile(std::string(BUSY_TEST_FIXTURES) + "/showcase.json");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  std::string script;
  for (std::string line; std::getline(lines, line);) {
    std::string error;
    if (Harmless(engine::SplitScriptLine(line, error))) script += line + "\n";
  }
  std::istringstream in(script);
  std::ostringstream out;
  engine::ScriptRunner(*game).Run(in, out);
  std::istringstream answers(out.str());
  for (std::string answer; std::getline(answers, answer);)
    if (!nlohmann::json::accept(answer)) std::abort();
  return 0;
}
