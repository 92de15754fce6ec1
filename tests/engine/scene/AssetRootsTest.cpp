#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/AssetPaths.h"

// Where the game looks for its data, seen from the folder of the running program: the game can be
// installed anywhere, moved, or run from the build tree, and nothing of the source tree is built in.

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Layout {
  const char* name;
  std::vector<const char*> folders;    // made under a fresh temporary folder
  const char* program;                 // the running program's folder, as SDL gives it
  std::vector<const char*> overrides;  // roots named in the environment
  std::vector<const char*> expected;
};

class AssetRootsTest : public ::testing::TestWithParam<Layout> {
 protected:
  AssetRootsTest() : top_(fs::temp_directory_path() / ("busyoffice-roots-" + std::to_string(std::random_device()()))) {}
  ~AssetRootsTest() override { fs::remove_all(top_); }

  fs::path top_;
};

TEST_P(AssetRootsTest, FindsTheDataFromTheProgramsFolder) {
  const Layout& layout = GetParam();
  for (const char* folder : layout.folders) fs::create_directories(top_ / folder);
  std::string overrides;
  for (const char* root : layout.overrides) overrides.append(overrides.empty() ? "" : ":").append((top_ / root).string());
  std::vector<fs::path> expected;
  for (const char* root : layout.expected) expected.push_back(top_ / root);

  EXPECT_EQ(FindAssetRoots((top_ / layout.program).string() + "/", overrides.c_str()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetRootsTest,
    ::testing::Values(
        Layout{"Installed", {"usr/bin", "usr/share/busyoffice/scenes"}, "usr/bin", {}, {"usr/share/busyoffice"}},
        Layout{"BuildTree", {"build/assets/scenes", "build/generated-assets"}, "build", {},
               {"build/assets", "build/generated-assets"}},
        Layout{"BuildTreeTestPrograms", {"build/tests", "build/assets/scenes", "build/generated-assets"}, "build/tests",
               {}, {"build/assets", "build/generated-assets"}},
        Layout{"BuildTreeWithoutGeneratedData", {"build/assets/scenes"}, "build", {}, {"share/busyoffice"}},
        Layout{"OverrideBeforeInstalled", {"usr/bin", "usr/share/busyoffice/scenes", "mine", "extra"}, "usr/bin",
               {"mine", "extra"}, {"mine", "extra"}},
        Layout{"NothingThere", {"lone/bin"}, "lone/bin", {}, {"lone/share/busyoffice"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
