// Any settings file is read without a crash, keeps what is valid in it, and the store then saves a
// file that reads back to exactly the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
  const std::filesystem::path file = folder / "settings.txt";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::SettingsStore first(file, [](const std::string&) {});
  const auto kept = first.Entries();
  if (!first.SetInt("fuzz.written", 1)) std::abort();
  engine::SettingsStore second(file, [](const std::string&) { std::abort(); });
  auto expected = kept;
  expected["fuzz.written"] = 1;
  if (second.Entries() != expected) std::abort();
  return 0;
}
