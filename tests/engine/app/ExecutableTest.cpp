/*
 * Runs the built game as a child process through the shell and judges it by what a caller can see:
 * exit status, answers on standard output, messages on standard error, and the files left in the
 * save folder. The fixture gives each test its own temporary folder, and runs within one test
 * share the save folder below it, which is how saving across runs is checked. Most tests hand a
 * finished script to one run and read the result afterwards. Where two games must overlap, a
 * second helper keeps one alive on a pipe and feeds it lines, waiting for an answer after each.
 * Tables of parameters drive the refusals: scenes, script lines, settings files, command lines and
 * environments.
 */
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
#include <algorithm>
#include <chrono>
#include <thread>

#include <sys/stat.h>

#include <SDL.h>
#include <SDL_image.h>

#include "tests/support/GameProcess.h"

// The automation interface as outside checks see it: the real executable, run as a separate process.

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;

using test_support::GameExecutable;
using test_support::Quoted;

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison in the test. Binary mode keeps line endings as they are, which the settings tests
// compare byte for byte.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The status stays -1 until a run fills it in, so an Outcome without a run cannot pass for a
// success.
struct Outcome {
  int status = -1;
  std::vector<std::string> lines;  // standard output
  std::string errors;              // standard error
};

// The folder lives as long as one test. Helpers declared inside a test body are destroyed before
// the fixture, so a game still running there is ended before its folder is deleted.
class ExecutableTest : public ::testing::Test {
 protected:
  // The random number keeps tests that run at the same time in separate processes out of each
  // other's folders.
  ExecutableTest() : dir_(fs::temp_directory_path() / ("busyoffice-run-" + std::to_string(std::random_device()()))) {
    fs::create_directories(dir_ / "data");
  }
  ~ExecutableTest() override { fs::remove_all(dir_); }

  // The unnamed stream is destroyed at the end of its statement, which closes the file, so the
  // whole text is written before the path is handed on. A second call with the same name replaces
  // the file.
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }
  static fs::path Showcase() { return fs::path(BUSY_TEST_FIXTURES) / "showcase.json"; }

  // The settings in the data folder stay between calls within a test, while script.txt and
  // stderr.txt are overwritten by each call; the error text is therefore copied into the Outcome
  // at once. The check for the executable is an EXPECT because ASSERT cannot be used in a function
  // that returns a value.
  Outcome RunGame(const fs::path& sceneFile, const std::string& script) {
    EXPECT_TRUE(fs::exists(GameExecutable())) << GameExecutable() << " is not built";
    // The script file is written while this string is put together, so it exists before the
    // command starts. Standard error goes to a file of its own, which keeps the lines on standard
    // output pure answers.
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

  // A new process with the same data folder: what it lists can only have come from the file the
  // first run left.
  Outcome second = RunGame(Showcase(), "settings\n");
  ASSERT_EQ(second.status, 0) << second.errors;
  ASSERT_EQ(second.lines.size(), 1u);
  // The whole object is compared, so the deleted key must be missing too, not merely zero.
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
  // This must be an ASSERT: the loop below uses the index of a command as the index of its answer,
  // and one missing or extra line would shift the rest or read past the end.
  ASSERT_EQ(run.lines.size(), commands.size()) << run.errors;
  std::map<std::string, json> answers;
  for (size_t i = 0; i < commands.size(); ++i) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
    // object, so the check below can name the command at fault.
    json answer = json::parse(run.lines[i], nullptr, false);
    EXPECT_TRUE(answer.is_object()) << commands[i] << " answered " << run.lines[i];
    answers[commands[i]] = answer;
  }

  EXPECT_EQ(answers["frames 2"], (json{{"frame", 2}, {"scene", -1}}));
  // Half a second is 30 frames at 60 frames a second, on top of the 2 frames already run.
  EXPECT_EQ(answers["seconds 0.5"], (json{{"frame", 32}, {"scene", -1}}));
  EXPECT_EQ(answers["dump Star"]["position"], (json{0.0, 0.0, 0.0}));
  EXPECT_EQ(answers["dump Caption"]["text"], "Well done! The button works.");
  EXPECT_EQ(answers["dump \"Main Camera\""]["name"], "Main Camera");
  EXPECT_EQ(answers["dump Nobody"]["error"], "not found");
  EXPECT_THAT(answers["scene"]["objects"], ::testing::Contains("Star"));
  // The answer holds the complete settings, and the test's folder starts out empty, so just this
  // one key is expected.
  EXPECT_EQ(answers["set-setting Stars 5"], (json{{"settings", {{"Stars", 5}}}}));
  EXPECT_EQ(answers["del-setting Stars"], (json{{"settings", json::object()}}));
  EXPECT_TRUE(answers["log"]["log"].is_array());
  EXPECT_EQ(answers["net off"], (json{{"net", false}}));
  EXPECT_EQ(answers["load 0"], (json{{"load", 0}}));
  // A PNG file starts with one byte that is not ASCII, followed by these three letters. If the
  // picture is missing or empty, substr throws, and the test fails on the exception.
  EXPECT_EQ(ReadText(picture).substr(1, 3), "PNG");
}

// The text is a plain pointer, so the long generated scenes it may point to are kept in constants
// at namespace level, which outlive the tests.
struct BadScene {
  const char* name;
  const char* text;
  std::vector<std::string> mentions;  // besides the file's name
};

class BadSceneTest : public ExecutableTest, public ::testing::WithParamInterface<BadScene> {};

// The script asks for one frame, and no answer to it may appear: the scene has to be refused
// before the script starts.
TEST_P(BadSceneTest, StopsTheRunWithOneErrorNamingTheFileAndTheFault) {
  // The case's name becomes the file's name, so the path expected in the message differs from case
  // to case.
  const fs::path scene = Write(std::string(GetParam().name) + ".json", GetParam().text);
  Outcome run = RunGame(scene, "frames 1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.lines.empty());
  EXPECT_THAT(run.errors, HasSubstr(scene.string()));
  for (const std::string& mention : GetParam().mentions) EXPECT_THAT(run.errors, HasSubstr(mention));
  // Some of these scenes run to hundreds of kilobytes and one holds a sprite path of 5000
  // characters, so a message that repeats the offending value whole would break this limit.
  EXPECT_LT(run.errors.size(), 2000u) << "the message quotes too much of the file";

  // The scene check refuses what the game refuses, with the same message.
  test_support::ProcessOutput check = test_support::RunCommand(Quoted(test_support::SceneCheckExecutable()) + " " +
                                                               Quoted(scene) + " 2>&1");
  // The checker reports a refusal with status 1, where the game itself ends with 2.
  EXPECT_EQ(check.status, 1);
  EXPECT_THAT(check.lines, ::testing::Contains(HasSubstr("FAIL  " + scene.string())));
}

// Nested("[", "1", "]", 2) gives "[[1]]"; with times at 0 only the middle is left.
std::string Nested(const std::string& open, const std::string& middle, const std::string& close, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += open;
  text += middle;
  for (int i = 0; i < times; ++i) text += close;
  return text;
}

// Each child adds two JSON levels, its object and its "children" array, so this is about 20000
// levels deep and meets the limit of 100 long before objects are counted.
const std::string kDeepChildren = R"({"objects": [)" + Nested(R"({"name": "A", "children": [)", "", "]}", 10000) + "]}";
// The depth sits inside a component's field here, so the limit has to hold for values as well as
// for the tree of objects.
const std::string kDeepArray = R"({"objects": [{"name": "Desk", "components": [{"type": "SpriteRenderer", "size": )" +
                               Nested("[", "", "]", 100000) + "}]}]}";
// 5000 characters are more than the 4096 bytes Linux allows for a path, so looking for the file
// can fail with a system error instead of a plain "not there". Either way the report must be a
// missing sprite.
const std::string kLongSpritePath = R"({"objects": [{"name": "Desk", "components": [{"type": "SpriteRenderer", "sprite": ")" +
                                    std::string(5000, 'x') + R"("}]}]})";
// Must stay between two limits: 40 children take 80 JSON levels, plus 2 for the outer object and
// array, which is 82 and under 100, while 40 nested objects are over the 32 allowed. A larger
// count would meet the JSON limit first and test the wrong message.
const std::string kDeepObjects = R"({"objects": [)" + Nested(R"({"name": "A", "children": [)", "", "]}", 40) + "]}";
// One object past the limit of 20000. Indexes start at 0, so the first one too many is
// objects[20000], which is the place the message must name.
const std::string kTooManyObjects = [] {
  std::string text = R"({"objects": [)";
  for (int i = 0; i < 20001; ++i) text += std::string(i ? "," : "") + R"({"name": "A"})";
  return text + "]}";
}();
// 300 large texts in a 126 KB scene once took 11.4 GB to draw.
const std::string kWordyScene = [] {
  // Each text is within the limits for a single one, with 400 of 10000 characters and font size
  // 100 of 1000, so only a limit on the scene's total can refuse it.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < 300; ++i)
    text += std::string(i ? "," : "") +
            R"({"name": "Sign", "components": [{"type": "Text", "fontSize": 100, "text": ")" + std::string(400, 'W') +
            R"("}]})";
  return text + "]}";
}();
// The component is pasted in as it is, so it must be a complete JSON object.
std::string OneComponent(const std::string& component) {
  return R"({"objects": [{"name": "Holder", "components": [)" + component + "]}]}";
}
// 3e38 still fits a float, whose largest value is about 3.4e38. The general check for float range
// lets it through, and the field's own range of 0 to 3600 has to catch it.
const std::string kAtmClock = OneComponent(R"({"type": "AtmScene", "num": 3e38, "timerS": true})");
const std::string kCafeteriaClock = OneComponent(R"({"type": "Cafeteria", "num": 3e38, "timerS": true})");
// The largest 32-bit integer passes the check for integer size, which leaves the refusal to the
// field's own range of 0 to 50.
const std::string kEndlessCustomers = OneComponent(R"({"type": "BtnsLevel", "Customer": 2147483647})");
const std::string kRewardPastTheTop = OneComponent(R"({"type": "BtnsLevel", "Total_Coins": 2147483647})");
const std::string kHugeFont = OneComponent(R"({"type": "Text", "text": "Hi", "fontSize": 5000})");
const std::string kHugeOutline = OneComponent(R"({"type": "Text", "text": "Hi", "outline": 1000000})");
// One character past the limit of 10000.
const std::string kLongText = R"({"objects": [{"name": "Sign", "components": [{"type": "Text", "text": ")" +
                              std::string(10001, 'a') + R"("}]}]})";

// The mentions pin down which check refuses a scene. Numbers fail at three stages: 1e999 is past
// even a double, 1e300 fits a double but not a float, and a scale of 100000 fits a float but
// passes the limit of 1000. In MalformedJson the third line has four spaces, and the closing brace
// after the stray comma is its 18th character. The names also become test names, so they must be
// unique and made of letters, digits or underscores.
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
            {"\"Desk\"", "Fixture/Gone"}},
        // Hostile files: each once killed the game (or passed the check and then killed it).
        BadScene{"NumberPastFloatRange", R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})", {"1e999"}},
        BadScene{"NumberPastFloatInAField",
                 R"({"objects": [{"name": "A", "scale": [1e300, 1, 1]}]})",
                 {"\"A\".scale", "out of range"}},
        BadScene{"HugeScale", R"({"objects": [{"name": "A", "scale": [100000, 1, 1]}]})", {"\"A\".scale", "1000"}},
        BadScene{
            "IntegerPastItsField",
            R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "sortingOrder": 3000000000}]}]})",
            {"SpriteRenderer.sortingOrder", "3000000000"}},
        BadScene{"DeepChildren", kDeepChildren.c_str(), {"nested more than 100 levels"}},
        BadScene{"DeepArrayInAField", kDeepArray.c_str(), {"nested more than 100 levels"}},
        BadScene{"DeepButAllowedJsonTooManyObjectLevels", kDeepObjects.c_str(), {"objects nested more than 32 deep"}},
        BadScene{"TooManyObjects", kTooManyObjects.c_str(), {"objects[20000]", "more than 20000 objects"}},
        BadScene{
            "AbsurdParticleCount",
            R"({"objects": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "burstCount": 2000000000}]}]})",
            {"\"Sparks\"", "ParticleSystem.burstCount", "2000000000 is outside 0 to 10000"}},
        BadScene{"TextTooLong", kLongText.c_str(), {"\"Sign\"", "Text.text", "longer than 10000"}},
        // The ranges of the game's own data, in the reader and so in the scene check.
        BadScene{"AtmClockPastAnHour", kAtmClock.c_str(), {"AtmScene.num", "outside 0 to 3600"}},
        BadScene{"CafeteriaClockPastAnHour", kCafeteriaClock.c_str(), {"Cafeteria.num", "outside 0 to 3600"}},
        BadScene{"EndlessCustomers", kEndlessCustomers.c_str(), {"BtnsLevel.Customer", "outside 0 to 50"}},
        BadScene{"RewardPastTheTop", kRewardPastTheTop.c_str(), {"BtnsLevel.Total_Coins", "outside 0 to 100000"}},
        BadScene{"HugeFont", kHugeFont.c_str(), {"Text.fontSize", "outside 1 to 1000"}},
        BadScene{"HugeOutline", kHugeOutline.c_str(), {"Text.outline", "outside 0 to 100"}},
        BadScene{"TextsPastTheScenesAllowance", kWordyScene.c_str(), {"objects[", "text area passes its allowance"}},
        BadScene{"SpritePathTooLongForTheSystem", kLongSpritePath.c_str(), {"\"Desk\"", "missing sprite"}},
        BadScene{"ZeroSizeCamera",
                 R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera", "orthographicSize": 0}]}]})",
                 {"Camera.orthographicSize"}},
        BadScene{
            "ZeroReferenceResolution",
            R"({"objects": [{"name": "UI", "components": [{"type": "Canvas", "referenceResolution": [0, 900]}]}]})",
            {"Canvas.referenceResolution"}},
        BadScene{
            "HugeCustomSize",
            R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "customSize": true, "size": [1e30, 1]}]}]})",
            {"SpriteRenderer.size"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A script line a tester or an outside program might send; each once crashed the game or answered
// a failure as a success. K is 7 before the line runs; the line must not change it unless it is
// the line's own clean effect.
struct HostileLine {
  const char* name;
  std::string line;
  const char* error;  // a part of the error answer; null when the line is sound
  // Compared with the complete settings, so a key stored by mistake fails the case as well.
  json settingsAfter;
};

// GoogleTest finds this through the namespace of the type, so the two must stay together. Without
// it a case would be printed as the raw bytes of the struct.
void PrintTo(const HostileLine& line, std::ostream* out) { *out << line.name; }

class HostileLineTest : public ExecutableTest, public ::testing::WithParamInterface<HostileLine> {};

TEST_P(HostileLineTest, AnswersWithValidJsonAndKeepsEveryStoredValue) {
  const HostileLine& c = GetParam();
  Outcome run = RunGame(Showcase(), "set-setting K 7\n" + c.line + "\nframes 1\nsettings\n");
  ASSERT_EQ(run.lines.size(), 4u) << run.errors;
  // The parser rejects text that is not valid UTF-8, so an answer that repeats a stray byte such
  // as 0xff unchanged is caught here.
  json answer = json::parse(run.lines[1], nullptr, false);
  ASSERT_FALSE(answer.is_discarded()) << "not JSON: " << run.lines[1];
  if (c.error) {
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(answer["line"], 2);
    // A missing "error" reads as an empty string, so the failure shows the text that was expected.
    EXPECT_THAT(answer.value("error", ""), HasSubstr(c.error));
  } else {
    EXPECT_EQ(run.status, 0) << run.lines[1];
  }
  EXPECT_EQ(json::parse(run.lines[3])["settings"], c.settingsAfter);
}

// The numbers sit at the edges. 2147483647 is the last value a 32-bit integer holds, and one more
// is refused. 16777217 is 2^24 + 1, the first whole number a float cannot hold: had it passed
// through a float, 16777216 would come back.
INSTANTIATE_TEST_SUITE_P(
    Lines, HostileLineTest,
    ::testing::Values(
        HostileLine{"NonUtf8Command", "bogus\xff", "unknown command", {{"K", 7}}},
        HostileLine{"NonUtf8Name", "dump \"\xe9t\xe9\"", "not found", {{"K", 7}}},
        HostileLine{"LargestInt32", "set-setting K 2147483647", nullptr, {{"K", 2147483647}}},
        HostileLine{"PastInt32", "set-setting K 2147483648", "out of range", {{"K", 7}}},
        HostileLine{"BelowInt32", "set-setting K -2147483649", "out of range", {{"K", 7}}},
        HostileLine{"PastFloatPrecision", "set-setting K 16777217", nullptr, {{"K", 16777217}}},
        HostileLine{"FractionForAnInteger", "set-setting K 2.5", "not a whole number", {{"K", 7}}},
        HostileLine{"EmptyKey", "set-setting \"\" 1", "not stored", {{"K", 7}}},
        HostileLine{"FramesNoRunFinishes", "frames 2147483647", "out of range", {{"K", 7}}},
        HostileLine{"FramesJustPastTheLimit", "frames 10000001", "out of range", {{"K", 7}}},
        HostileLine{"SecondsNoRunFinishes", "seconds 1e30", "out of range", {{"K", 7}}},
        HostileLine{"DragFramesPastInt", "drag Star 0 0 99999999999", "out of range", {{"K", 7}}},
        HostileLine{"TapFarOutside", "tap 1e30 0", "out of range", {{"K", 7}}},
        HostileLine{"LoadOfNoScene", "load 99", "no scene with build index 99", {{"K", 7}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What may stand where the settings file should be. The game must start at once, say what is
// wrong with the file, and save normally from then on.
struct StrangeSettingsFile {
  const char* name;
  // Puts the strange thing at the given path. The test calls it before the game starts, when the
  // data folder exists but holds no settings yet. A plain function pointer is enough, because the
  // lambdas capture nothing.
  void (*make)(const fs::path& file);
};

void PrintTo(const StrangeSettingsFile& file, std::ostream* out) { *out << file.name; }

class StrangeSettingsFileTest : public ExecutableTest, public ::testing::WithParamInterface<StrangeSettingsFile> {};

TEST_P(StrangeSettingsFileTest, StartsWithoutHangingAndReportsTheFile) {
  const fs::path file = dir_ / "data" / "settings.txt";
  GetParam().make(file);
  // If the game hangs, timeout ends it after 20 seconds with status 124, so the case fails on its
  // status and does not block the whole suite.
  std::string command = "timeout 20 " + Quoted(GameExecutable()) + " --headless --no-draw --data-dir " +
                        Quoted(dir_ / "data") + " --scene-file " + Quoted(Showcase()) + " --script " +
                        Quoted(Write("script.txt", "settings\nset-setting K 1\n")) + " 2>" + Quoted(dir_ / "stderr.txt");
  test_support::ProcessOutput run = test_support::RunCommand(command);
  ASSERT_EQ(run.status, 0) << ReadText(dir_ / "stderr.txt");
  ASSERT_EQ(run.lines.size(), 2u);
  // Nothing could be read from the file, so the game starts with no settings, and the key set next
  // is the only one.
  EXPECT_EQ(json::parse(run.lines[0]), (json{{"settings", json::object()}}));
  EXPECT_EQ(json::parse(run.lines[1]), (json{{"settings", {{"K", 1}}}}));
  EXPECT_THAT(ReadText(dir_ / "stderr.txt"), HasSubstr("settings file " + file.string()));
}

// Opening a fifo to read waits until someone opens it to write, which nobody does here. /dev/zero
// can be read for ever without reaching an end. The third case is an ordinary file, just far too
// large.
INSTANTIATE_TEST_SUITE_P(
    Files, StrangeSettingsFileTest,
    ::testing::Values(StrangeSettingsFile{"Fifo", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }},
                      StrangeSettingsFile{"EndlessDevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
                      StrangeSettingsFile{"Huge",
                                          [](const fs::path& f) {
                                            // 2 << 20 is 2097152 bytes, written as one line
                                            // without a line break.
                                            std::ofstream(f) << std::string(2 << 20, 'x');
                                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// The strip that says progress is not being saved runs along the bottom of the screen.
bool BottomEdgeIsRed(const fs::path& screenshot) {
  // A picture that cannot be loaded counts as not red. A test that expects no strip should
  // therefore also check that the screenshot command succeeded.
  SDL_Surface* loaded = IMG_Load(screenshot.c_str());
  if (!loaded) return false;
  // This format puts the bytes in the order red, green, blue, alpha on any machine, which the
  // indexes below depend on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // Looks at one pixel, in the fourth row from the bottom and the ninth column. For a picture 900
  // high that is row 896. Rows are stepped by pitch, not by width, because SDL may pad them.
  const auto* pixel = static_cast<const uint8_t*>(rgba->pixels) + (rgba->h - 4) * rgba->pitch + 8 * 4;
  // The limits leave room for the strip being blended with what is behind it. The pixel must be
  // read before the surface is freed, since it points into its memory.
  const bool red = pixel[0] > 120 && pixel[1] < 60 && pixel[2] < 60;
  SDL_FreeSurface(rgba);
  return red;
}

// A game that keeps running while a script feeds it one line at a time.
class RunningGame {
 public:
  // popen gives a pipe in one direction only. It feeds the game's standard input, which "--script
  // -" reads, while both outputs go to a file that the test reads back.
  RunningGame(const fs::path& dataDir, const fs::path& output) : output_(output) {
    std::string command = Quoted(GameExecutable()) + " --headless --no-draw --data-dir " + Quoted(dataDir) +
                          " --scene-file " + Quoted(fs::path(BUSY_TEST_FIXTURES) / "showcase.json") + " --script - >" +
                          Quoted(output) + " 2>&1";
    in_ = popen(command.c_str(), "w");
  }
  // Ends the game even when a failed ASSERT leaves the test early.
  ~RunningGame() { Finish(); }

  // Sends one line and waits for its answer.
  bool Send(const std::string& line) {
    if (!in_) return false;
    // Counted before the line is sent; counted afterwards, a quick answer could already be
    // included and the wait would run to its end.
    size_t before = AnswerCount();
    fputs((line + "\n").c_str(), in_);
    // The pipe is buffered, so without the flush the line would stay in the test's own process and
    // no answer would come.
    fflush(in_);
    // 400 waits of 25 ms give the game about 10 seconds to answer.
    for (int wait = 0; wait < 400; ++wait) {
      if (AnswerCount() > before) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }
  // Closing the pipe ends the game's script, and pclose then waits for the process to exit. A
  // second call, such as the one from the destructor, returns the status already stored.
  int Finish() {
    if (!in_) return status_;
    int status = pclose(in_);
    in_ = nullptr;
    // A process that did not exit normally is reported as -1.
    return status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  // Counts opening braces, not answers: {"settings":{"K":1}} adds two. That is enough for Send,
  // which only asks whether the number has grown. Error answers are objects too, so Send returns
  // true for a refused command as well.
  size_t AnswerCount() const {
    std::string text = ReadText(output_);
    return static_cast<size_t>(std::count(text.begin(), text.end(), '{'));
  }

  // Null when the game could not be started and again once it has been closed; both Send and
  // Finish check it first.
  FILE* in_ = nullptr;
  fs::path output_;
  int status_ = -1;
};

TEST_F(ExecutableTest, ASecondGameOnTheSameSaveFolderNeverUndoesTheFirstOnesValues) {
  RunningGame first(dir_ / "data", dir_ / "first.txt");
  // Waiting for this answer makes sure the first game is up and has the save folder before the
  // second one starts.
  ASSERT_TRUE(first.Send("set-setting FirstA 1"));

  Outcome second = RunGame(Showcase(), "set-setting Second 2\nsettings\nscreenshot " + (dir_ / "second.png").string() + "\n");
  EXPECT_EQ(second.status, 2);
  // The second game still answers its whole script; being shut out of the folder costs it the
  // saving, not the run.
  ASSERT_EQ(second.lines.size(), 3u);
  EXPECT_THAT(json::parse(second.lines[0]).value("error", ""), HasSubstr("not stored"));
  EXPECT_THAT(second.errors, HasSubstr("another Busy Office is using the save folder"));
  EXPECT_TRUE(BottomEdgeIsRed(dir_ / "second.png")) << "the player is told progress is not saved";

  ASSERT_TRUE(first.Send("set-setting FirstB 3"));
  // Finish returns after the first process has exited, so the folder has been released before the
  // third game asks for it.
  EXPECT_EQ(first.Finish(), 0);

  // Once the first game has ended, the folder is free for the next one.
  Outcome third = RunGame(Showcase(), "set-setting Second 2\nsettings\nscreenshot " + (dir_ / "third.png").string() + "\n");
  EXPECT_EQ(third.status, 0) << third.errors;
  ASSERT_EQ(third.lines.size(), 3u);
  EXPECT_FALSE(BottomEdgeIsRed(dir_ / "third.png"));
  // Both values of the first game are there, including the one written after the second game had
  // come and gone.
  EXPECT_EQ(json::parse(third.lines[1]), (json{{"settings", {{"FirstA", 1}, {"FirstB", 3}, {"Second", 2}}}}));
}

// A settings file the game could not read whole: the grown-up sees so on screen, the values it
// could read are there, and the first save keeps the file aside before replacing it.
TEST_F(ExecutableTest, APartlyReadSettingsFileIsShownOnScreenAndKeptAside) {
  // Mixes what the reader must accept, such as CRLF endings, a space in place of the tab, a plus
  // sign and a trailing space, with one line it cannot use.
  const std::string original = "# busyoffice settings 1\r\ncoins 40\r\nlevel\t+30 \r\nthis line means nothing\n";
  std::ofstream(dir_ / "data" / "settings.txt", std::ios::binary) << original;
  Outcome run = RunGame(Showcase(), "settings\nscreenshot " + (dir_ / "shot.png").string() + "\nset-setting coins 41\n");
  // Lines that cannot be read are shown to the player but are not an error of the run, so the
  // status is 0.
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(json::parse(run.lines[0]), (json{{"settings", {{"coins", 40}, {"level", 30}}}}));
  // The script takes the picture before its set-setting, so the strip has to be there before
  // anything is saved.
  EXPECT_TRUE(BottomEdgeIsRed(dir_ / "shot.png"));
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(dir_ / "data"))
    if (entry.path().filename().string().starts_with("settings.txt.unread-")) kept.push_back(entry.path());
  // Only the start of the copy's name is fixed; what matters is that there is exactly one.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadText(kept[0]), original);
  // The saved file is in the game's own form: plain line ends, a tab after the key, "+30" written
  // as 30, and the line without meaning gone. That line survives in the copy.
  EXPECT_EQ(ReadText(dir_ / "data" / "settings.txt"), "# busyoffice settings 1\ncoins\t41\nlevel\t30\n");
}

// The lock file (or the whole folder) removed under a running game must not let a second game
// write beside it: the first takes a vanished lock again, and lets go for good of one replaced.
TEST_F(ExecutableTest, ALockFileRemovedMidRunStillLetsOnlyOneGameWrite) {
  const fs::path lock = dir_ / "data" / "busyoffice.lock";
  RunningGame first(dir_ / "data", dir_ / "first.txt");
  ASSERT_TRUE(first.Send("set-setting FirstA 1"));
  // remove returns false when there is nothing to delete, so this also proves that the first game
  // had made its lock file under this name.
  ASSERT_TRUE(fs::remove(lock));
  // This save is the point where the first game must notice the missing lock and take it again,
  // before the second game tries.
  ASSERT_TRUE(first.Send("set-setting FirstB 2"));
  ASSERT_TRUE(fs::exists(lock)) << "taken again by the first game";

  Outcome second = RunGame(Showcase(), "set-setting Second 3\n");
  EXPECT_EQ(second.status, 2);
  EXPECT_THAT(second.errors, HasSubstr("another Busy Office is using the save folder"));

  // Now the folder goes as well, and the third game starts before the first one writes again. The
  // third makes a new folder with its own lock, so the first finds a lock that is not its own.
  fs::remove_all(dir_ / "data");
  Outcome third = RunGame(Showcase(), "set-setting Third 4\nsettings\n");
  EXPECT_EQ(third.status, 0) << third.errors;
  // Send succeeds because a refusal is an answer too. The refusal itself shows in the exit status
  // and in the output below.
  ASSERT_TRUE(first.Send("set-setting FirstC 5"));
  EXPECT_NE(first.Finish(), 0);
  EXPECT_THAT(ReadText(dir_ / "first.txt"), HasSubstr("not stored"));
  EXPECT_THAT(ReadText(dir_ / "first.txt"), HasSubstr("was replaced while this game ran"));
  // Nothing from the first game may be in the new folder's file, neither the values it held from
  // before nor the last one.
  EXPECT_EQ(ReadText(dir_ / "data" / "settings.txt"), "# busyoffice settings 1\nThird\t4\n");
}

// A command line the game cannot honour is an error before anything is saved anywhere, and no
// script makes it hang or grow without bound.
struct RefusedCommandLine {
  const char* name;
  std::string arguments;  // after the game's name; DIR is the test's folder
  const char* says;       // in standard output or error, DIR as above
};

void PrintTo(const RefusedCommandLine& line, std::ostream* out) {
  *out << line.name;
}

class RefusedCommandLineTest : public ExecutableTest, public ::testing::WithParamInterface<RefusedCommandLine> {};

TEST_P(RefusedCommandLineTest, EndsWithStatusTwoAndSaysWhy) {
  Write("a-file", "x");
  auto expand = [this](std::string text) {
    // The search starts from the front again after each replacement, so the path of the test's
    // folder must not itself contain DIR, or the loop would not end.
    for (size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, dir_.string());
    return text;
  };
  const std::string arguments = expand(GetParam().arguments);
  // The echo offers a setting to store, so a game that wrongly went ahead would have something to
  // save. TMPDIR names a folder that does not exist, which leaves no temporary folder to fall back
  // on. The status of a pipeline is that of its last command, so it comes from the game, or from
  // timeout if the game hangs.
  const std::string command = "echo 'set-setting K 1' | TMPDIR=/nonexistent timeout 20 " + Quoted(GameExecutable()) +
                              " --headless --no-draw " + arguments + " 2>&1";
  test_support::ProcessOutput run = test_support::RunCommand(command);
  EXPECT_EQ(run.status, 2);
  std::string output;
  for (const std::string& line : run.lines) output += line + "\n";
  EXPECT_THAT(output, HasSubstr(expand(GetParam().says)));
  // The user should get the game's own words, not the text of an exception from the library.
  EXPECT_THAT(output, ::testing::Not(HasSubstr("filesystem_error")));
}

// Folders cannot be made below /proc, not even by root, so that case works for any user. /dev/zero
// never gives a line break, so the reader must stop by itself at 1 MB; that refusal comes as a
// JSON answer of the script and not as a message about the options.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusedCommandLineTest,
    ::testing::Values(
        RefusedCommandLine{"EmptyDataFolder", "--data-dir '' --script -", "--data-dir needs a folder"},
        RefusedCommandLine{"DataFolderIsAFile", "--data-dir DIR/a-file --script -", "--data-dir DIR"},
        RefusedCommandLine{"DataFolderCannotBeMade", "--data-dir /proc/busyoffice --script -", "--data-dir /proc"},
        RefusedCommandLine{"BothSceneOptions", "--data-dir DIR/data --scene 0 --scene-file DIR/a-file --script -",
                           "exclude each other"},
        RefusedCommandLine{"ScriptIsAFolder", "--data-dir DIR/data --script DIR", "it is a folder"},
        RefusedCommandLine{"ScriptLineNeverEnds", "--data-dir DIR/data --script /dev/zero",
                           R"({"error":"line longer than 1 MB; the script stops here","line":1})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without --data-dir the game saves below XDG_DATA_HOME when that is an absolute path it can
// use, else below ~/.local/share, and says which folder it chose.
struct DataHome {
  const char* name;
  const char* xdgDataHome;  // HOME is the test's folder, and DIR in here; nullptr: unset
  const char* savesBelow;   // relative to the test's folder, or absolute
};

void PrintTo(const DataHome& home, std::ostream* out) {
  *out << home.name;
}

class DataHomeTest : public ExecutableTest, public ::testing::WithParamInterface<DataHome> {};

TEST_P(DataHomeTest, SavesWhereTheUserKeepsDataAndLogsTheFolder) {
  // Unset and empty are different cases. For nullptr the text stays empty and nothing is added to
  // the command, while an empty value still becomes an assignment with nothing after the equals
  // sign.
  std::string xdg = GetParam().xdgDataHome ? GetParam().xdgDataHome : "";
  if (xdg.starts_with("DIR")) xdg.replace(0, 3, dir_.string());
  if (GetParam().xdgDataHome) xdg = "XDG_DATA_HOME=" + Quoted(xdg);
  // "env -u" drops the tester's own XDG_DATA_HOME, and HOME points into the test's folder, so the
  // run does not touch real saves. The cd makes a relative path land in the test's folder too,
  // where it can be noticed.
  const std::string command = "cd " + Quoted(dir_) + " && env -u XDG_DATA_HOME HOME=" + Quoted(dir_) + " " + xdg + " " +
                              Quoted(GameExecutable()) + " --headless --no-draw --scene-file " + Quoted(Showcase()) +
                              " --script " + Quoted(Write("script.txt", "set-setting K 1\n")) + " 2>" +
                              Quoted(dir_ / "stderr.txt");
  test_support::ProcessOutput run = test_support::RunCommand(command);
  EXPECT_EQ(run.status, 0) << ReadText(dir_ / "stderr.txt");
  // Joining with an absolute path on the right would replace the test's folder, so savesBelow may
  // be either kind.
  const fs::path folder = dir_ / GetParam().savesBelow / "BusyOffice" / "busyoffice";
  EXPECT_EQ(ReadText(folder / "settings.txt"), "# busyoffice settings 1\nK\t1\n");
  EXPECT_THAT(ReadText(dir_ / "stderr.txt"), HasSubstr("Saving into " + folder.string()));
  EXPECT_FALSE(fs::exists(dir_ / "BusyOffice")) << "nothing in the current folder";
  // An empty base joined to "/BusyOffice" would end up at the root of the file system.
  EXPECT_FALSE(fs::exists(fs::path("/BusyOffice")));
}

// Three different values lead to the same fallback: an empty one, a relative one, and an absolute
// one below /proc where no folder can be made. Only the last case, absolute and writable, is
// followed.
INSTANTIATE_TEST_SUITE_P(Environment, DataHomeTest,
                         ::testing::Values(DataHome{"Unset", nullptr, ".local/share"},
                                           DataHome{"Empty", "", ".local/share"},
                                           DataHome{"Relative", "relative/data", ".local/share"},
                                           DataHome{"Unusable", "/proc/busyoffice-data", ".local/share"},
                                           DataHome{"Usable", "DIR/xdg", "xdg"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
