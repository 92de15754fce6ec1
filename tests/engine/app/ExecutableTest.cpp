#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"

// The automation interface as outside checks see it: the real executable, run as a separate process.

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;

using test_support::GameExecutable;
using test_support::Quoted;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  int status = -1;
  std::vector<std::string> lines;  // standard output
  std::string errors;              // standard error
};

class ExecutableTest : public ::testing::Test {
 protected:
  ExecutableTest() : dir_(fs::temp_directory_path() / ("busyoffice-run-" + std::to_string(std::random_device()()))) {
    fs::create_directories(dir_ / "data");
  }
  ~ExecutableTest() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }
  static fs::path Showcase() { return fs::path(BUSY_TEST_FIXTURES) / "showcase.json"; }

  Outcome RunGame(const fs::path& sceneFile, const std::string& script) {
    EXPECT_TRUE(fs::exists(GameExecutable())) << GameExecutable() << " is not built";
    std::string command = Quoted(GameExecutable()) + " --headless --data-dir " + Quoted(dir_ / "data") +
                          " --scene-file " + Quoted(sceneFile) + " --script " + Quoted(Write("script.txt", script)) +
                          " 2>" + Quoted(dir_ / "stderr.txt");
    test_support::ProcessOutput output = test_support::RunCommand(command);
    Outcome run{output.status, output.lines, ReadText(dir_ / "stderr.txt")};
    return run;
  }

  fs::path dir_;
};

TEST_F(ExecutableTest, SettingsWrittenInOneRunAreThereInTheNext) {
  Outcome first =
      RunGame(Showcase(), "set-setting Coins 12\nset-setting Level 3\nset-setting Gone 1\ndel-setting Gone\n");
  ASSERT_EQ(first.status, 0) << first.errors;

  Outcome second = RunGame(Showcase(), "settings\n");
  ASSERT_EQ(second.status, 0) << second.errors;
  ASSERT_EQ(second.lines.size(), 1u);
  EXPECT_EQ(json::parse(second.lines[0]), (json{{"settings", {{"Coins", 12}, {"Level", 3}}}}));
}

TEST_F(ExecutableTest, ABadScriptLineAnswersWithItsLineNumberAndTheRestStillRuns) {
  Outcome run = RunGame(Showcase(), "frames 1\nfly away\n# a comment\n\nframes 2\ntap one two\nframes 3\n");
  EXPECT_EQ(run.status, 2);
  ASSERT_EQ(run.lines.size(), 5u);
  EXPECT_EQ(json::parse(run.lines[0]), (json{{"frame", 1}, {"scene", -1}}));
  json unknown = json::parse(run.lines[1]);
  EXPECT_EQ(unknown["line"], 2);
  EXPECT_TRUE(unknown["error"].is_string());
  EXPECT_EQ(json::parse(run.lines[2]), (json{{"frame", 3}, {"scene", -1}}));
  json notANumber = json::parse(run.lines[3]);
  EXPECT_EQ(notANumber["line"], 6);
  EXPECT_TRUE(notANumber["error"].is_string());
  EXPECT_EQ(json::parse(run.lines[4]), (json{{"frame", 6}, {"scene", -1}}));
}

// Every command of the automation table, each answering with exactly one JSON object on one line.
// Nothing in the engine reports "globals" or "ads", so those may answer with an error here.
TEST_F(ExecutableTest, EveryCommandAnswersWithOneJsonObjectOnOneLine) {
  const fs::path picture = dir_ / "frame.png";
  const std::vector<std::string> commands = {"frames 2",
                                             "seconds 0.5",
                                             "tap 0 0",
                                             "tap-object PressBtn",
                                             "press 3.5 1",
                                             "move 2 1",
                                             "release",
                                             "drag Star 0 0 4",
                                             "key back",
                                             "dump Star",
                                             "dump Caption",
                                             "dump \"Main Camera\"",
                                             "dump Nobody",
                                             "scene",
                                             "globals",
                                             "ads",
                                             "settings",
                                             "set-setting Stars 5",
                                             "del-setting Stars",
                                             "log",
                                             "net off",
                                             "net on",
                                             "screenshot " + picture.string(),
                                             "load 0"};
  std::string script;
  for (const std::string& c : commands) script += c + "\n";

  Outcome run = RunGame(Showcase(), script);
  ASSERT_EQ(run.lines.size(), commands.size()) << run.errors;
  std::map<std::string, json> answers;
  for (size_t i = 0; i < commands.size(); ++i) {
    json answer = json::parse(run.lines[i], nullptr, false);
    EXPECT_TRUE(answer.is_object()) << commands[i] << " answered " << run.lines[i];
    answers[commands[i]] = answer;
  }

  EXPECT_EQ(answers["frames 2"], (json{{"frame", 2}, {"scene", -1}}));
  EXPECT_EQ(answers["seconds 0.5"], (json{{"frame", 32}, {"scene", -1}}));
  EXPECT_EQ(answers["dump Star"]["position"], (json{0.0, 0.0, 0.0}));
  EXPECT_EQ(answers["dump Caption"]["text"], "Well done! The button works.");
  EXPECT_EQ(answers["dump \"Main Camera\""]["name"], "Main Camera");
  EXPECT_EQ(answers["dump Nobody"]["error"], "not found");
  EXPECT_THAT(answers["scene"]["objects"], ::testing::Contains("Star"));
  EXPECT_EQ(answers["set-setting Stars 5"], (json{{"settings", {{"Stars", 5}}}}));
  EXPECT_EQ(answers["del-setting Stars"], (json{{"settings", json::object()}}));
  EXPECT_TRUE(answers["log"]["log"].is_array());
  EXPECT_EQ(answers["net off"], (json{{"net", false}}));
  EXPECT_EQ(answers["load 0"], (json{{"load", 0}}));
  EXPECT_EQ(ReadText(picture).substr(1, 3), "PNG");
}

struct BadScene {
  const char* name;
  const char* text;
  std::vector<std::string> mentions;  // besides the file's name
};

class BadSceneTest : public ExecutableTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, StopsTheRunWithOneErrorNamingTheFileAndTheFault) {
  const fs::path scene = Write(std::string(GetParam().name) + ".json", GetParam().text);
  Outcome run = RunGame(scene, "frames 1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.lines.empty());
  EXPECT_THAT(run.errors, HasSubstr(scene.string()));
  for (const std::string& mention : GetParam().mentions) EXPECT_THAT(run.errors, HasSubstr(mention));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadSceneTest,
    ::testing::Values(
        BadScene{"MalformedJson", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}\n", {"line 3, column 18"}},
        BadScene{"UnknownComponentType",
                 R"({"objects": [{"name": "Desk", "components": [{"type": "Teleporter"}]}]})",
                 {"\"Desk\"", "Teleporter"}},
        BadScene{"UnknownField",
                 R"({"objects": [{"name": "Desk", "components": [{"type": "SpriteRenderer", "sparkle": 1}]}]})",
                 {"\"Desk\"", "SpriteRenderer.sparkle"}},
        BadScene{"UnknownObjectField", R"({"objects": [{"name": "Desk", "colour": 1}]})", {"\"Desk\"", "colour"}},
        BadScene{"MissingReference",
                 R"({"objects": [{"name": "Bar", "components": [{"type": "Slider", "fill": {"ref": "Nobody"}}]}]})",
                 {"\"Bar\"", "Slider.fill", "Nobody"}},
        BadScene{
            "MissingSprite",
            R"({"objects": [{"name": "Desk", "components": [{"type": "SpriteRenderer", "sprite": "Fixture/Gone"}]}]})",
            {"\"Desk\"", "Fixture/Gone"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
