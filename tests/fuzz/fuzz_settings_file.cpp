// Any settings file is read without a crash, keeps what is valid in it, keeps the file aside
// byte for byte when it could not read all of it, and then saves a file that reads back to exactly
// the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"

namespace {
std::filesystem::path folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::error_code ec;
  std::filesystem::path shm =
      std::filesystem::exists("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
  folder = shm / ("busyoffice-fuzz-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "settings.txt";
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << input;
  engine::SettingsStore first(file, [](const std::string&) {});
  const auto kept = first.Entries();
  if (!first.SetInt("fuzz.written", 1)) std::abort();
  engine::SettingsStore second(file, [](const std::string&) { std::abort(); });
  auto expected = kept;
  expected["fuzz.written"] = 1;
  if (second.Entries() != expected) std::abort();
  // What was not read whole is beside the new file, exactly as it was; nothing else is.
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path() != file) aside.push_back(entry.path());
  if (aside.size() != (first.ReadProblem().empty() ? 0u : 1u)) std::abort();
  if (!aside.empty()) {
    std::ifstream in(aside[0], std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), {}) != input) std::abort();
  }
  return 0;
}
