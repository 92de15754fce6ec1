#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the command line asks for.
struct Options {
  bool headless = false;
  bool noDraw = false;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<bool> network;
  std::optional<int> scene;
  std::optional<std::filesystem::path> sceneFile;
  std::optional<std::string> script;  // a file, or "-" for standard input
};

// Parses the arguments; on a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace engine
