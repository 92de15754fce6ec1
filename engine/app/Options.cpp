/*
 * Turns the command line into an Options value in one pass from left to right, or returns nothing
 * and leaves the reason in error. A flag given twice keeps its last value. Conflicts between flags
 * are checked after the loop, so their order doesn't matter.
 */
#include "engine/app/Options.h"

#include <charconv>
#include <limits>

namespace engine {

namespace {
// The number must fill the whole text: "12" passes, while "12x", "+5" and an empty text fail.
bool ParseInt(const std::string& text, long long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::string UsageText() {
  return "usage: busyoffice [--headless] [--no-draw] [--seed N] [--data-dir DIR] [--net on|off]\n"
         "                  [--scene N | --scene-file FILE] [--script FILE|-]\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advancing i here makes the loop step over the value. The next argument is taken whatever it
    // looks like, so "--script --seed" names a script called "--seed".
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    long long n = 0;
    if (a == "--headless") o.headless = true;
    else if (a == "--no-draw") o.noDraw = true;
    else if (a == "--seed") {
      const std::string* v = value();
      // Keeps the "needs a value" message when value() has just set it.
      if (!v || !ParseInt(*v, n) || n < 0) return error = error.empty() ? "--seed takes a whole number" : error, std::nullopt;
      o.seed = static_cast<uint64_t>(n);
      o.seedGiven = true;
    } else if (a == "--data-dir") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // An empty name would save nowhere that lasts.
      if (v->empty()) return error = "--data-dir needs a folder", std::nullopt;
      o.dataDir = *v;
    } else if (a == "--net") {
      const std::string* v = value();
      if (!v || (*v != "on" && *v != "off")) return error = "--net takes on or off", std::nullopt;
      o.network = *v == "on";
    } else if (a == "--scene") {
      const std::string* v = value();
      // The upper limit is checked while n is still a long long, before the cast to int could
      // change it.
      if (!v || !ParseInt(*v, n) || n < 0 || n > std::numeric_limits<int>::max())
        return error = "--scene takes a build index", std::nullopt;
      o.scene = static_cast<int>(n);
    } else if (a == "--scene-file") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      o.sceneFile = *v;
    } else if (a == "--script") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      o.script = *v;
      // A script implies a headless run, even without --headless.
      o.headless = true;
    } else {
      error = "unknown argument " + a;
      return std::nullopt;
    }
  }
  if (o.scene && o.sceneFile) {
    error = "--scene and --scene-file exclude each other";
    return std::nullopt;
  }
  return o;
}

}  // namespace engine
