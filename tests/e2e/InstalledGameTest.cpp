/*
 * Installs the build tree into a temporary folder, renames the result, and runs the moved
 * executable on a short script whose JSON answers are checked one by one. The fixture owns the
 * folder, which holds the installation, the script and the save data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/scene/AssetPaths.h"
#include "tests/support/GameProcess.h"

// The game as a package installs it: laid out by `cmake --install`, then moved elsewhere, it still
// finds its scenes, sounds, pictures and font from its own folder, with nothing of the build tree.

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::Quoted;
using test_support::RunCommand;

class InstalledGameTest : public ::testing::Test {
 protected:
  InstalledGameTest() : dir_(fs::temp_directory_path() / ("busyoffice-install-" + std::to_string(std::random_device()()))) {
    fs::create_directories(dir_ / "data");
  }
  // Runs after a failed ASSERT too, so the installed copy does not stay on the disk.
  ~InstalledGameTest() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(InstalledGameTest, AMovedInstallationStartsOnTheMainMenuWithItsSoundsAndFont) {
  const fs::path installed = dir_ / "installed", moved = dir_ / "moved";
  test_support::ProcessOutput install =
      RunCommand(Quoted(BUSY_CMAKE_COMMAND) + " --install " + Quoted(BUSY_BUILD_TREE) + " --prefix " + Quoted(installed));
  ASSERT_EQ(install.status, 0) << "cmake --install failed";
  // After this the install prefix no longer exists, so a path recorded from it would lead nowhere.
  fs::rename(installed, moved);
  ASSERT_TRUE(fs::exists(moved / "bin" / "busyoffice"));

  // Five commands give five answers, read below by position: 1 is the scene, 2 and 3 the dumps, 4
  // the log.
  std::ofstream(dir_ / "script.txt") << "frames 3\nscene\ndump BgSound\ndump PlayBtn\nlog\n";
  // env -u takes the variable out of the child's environment, so a value set for the test run
  // cannot point the game at other assets.
  test_support::ProcessOutput run =
      RunCommand("env -u " + std::string(engine::kAssetRootsVariable) + " " + Quoted(moved / "bin" / "busyoffice") +
                 " --headless --data-dir " + Quoted(dir_ / "data") + " --script " + Quoted(dir_ / "script.txt") +
                 " 2>/dev/null");
  ASSERT_EQ(run.status, 0) << ::testing::PrintToString(run.lines);
  ASSERT_EQ(run.lines.size(), 5u);

  json scene = json::parse(run.lines[1]);
  EXPECT_EQ(scene["scene"], 0);
  EXPECT_THAT(scene["objects"], ::testing::Contains("PlayBtn"));
  // Collecting the clips into an array also catches a second AudioSource.
  json music = json::parse(run.lines[2]), clips = json::array();
  for (const json& component : music["components"])
    if (component["type"] == "AudioSource") clips.push_back(component["clip"]);
  EXPECT_EQ(clips, json::array({"BgMusic"}));
  EXPECT_EQ(json::parse(run.lines[3])["sprite"], "MainMenu/PlayButton");
  // Comparing the texts with an empty array makes a failure print the errors themselves.
  json log = json::parse(run.lines[4]), errors = json::array();
  for (const json& line : log["log"])
    if (line["priority"] == "error") errors.push_back(line["text"]);
  EXPECT_EQ(errors, json::array()) << "nothing missing, the font included";
}

}  // namespace
