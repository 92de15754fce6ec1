#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/AutomationHooks.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/shell/SceneRouting.h"
#include "sdk/ads/HouseAdLayout.h"
#include "tests/e2e/PlaythroughBase.h"
#include "tests/game/counter/DeskPlay.h"
#include "tests/support/GameProcess.h"

// Whole levels played as a child plays them: from a fresh data folder, through the real scenes,
// with taps and drags only.

namespace {

namespace fs = std::filesystem;
using game::BuildIndex;
using nlohmann::json;

// The lobby's customer asks for three forms with this seed, so the press order can differ from the
// order the buttons lit in.
constexpr uint64_t kSeed = 6;

class PlaythroughTest : public playthrough::PlaythroughBase, public countertest::DeskPlay {
 protected:
  using MenuTest::Object;
  using PlaythroughBase::kPatience;
  using PlaythroughBase::RunUntil;
  engine::Harness& Played() const override { return *harness; }

  // A start of the game on this data folder, opening on the main menu.
  void StartGame() {
    NewProcess();
    harness->Game().GetRandom().Seed(kSeed);
    harness->LoadBuildIndex(BuildIndex::kMainMenu);
  }

  std::string Picture(const std::string& name) const {
    const auto* sprite = Object(name).GetComponent<engine::SpriteRenderer>();
    return sprite && sprite->sprite ? sprite->sprite->ResourcePath() : "";
  }
  std::string Caption(const std::string& name) const { return Object(name).GetComponent<engine::Text>()->text; }

  // The token buttons showing their lit picture, by number.
  std::vector<int> LitTokenButtons() const {
    std::vector<int> lit;
    for (int n = 1; n <= 10; ++n)
      if (Picture("Btn" + std::to_string(n)) == "HighSchool/BtnLit" + std::to_string(n)) lit.push_back(n);
    return lit;
  }

  static json Globals() { return (*engine::FindAutomationReport("globals"))(); }

  // Every customer of the lobby through the token machine to a seat, then NextBtn once it rests
  // in the corner. Gives the forms pressed for each customer.
  std::vector<std::vector<int>> PlayLobby(int customers) {
    std::vector<std::vector<int>> forms;
    for (int k = 1; k <= customers; ++k) {
      EXPECT_TRUE(RunUntil([this] { return !LitTokenButtons().empty(); }, "lit token buttons"));
      const std::vector<int> lit = LitTokenButtons();
      const std::vector<int> pressed(lit.rbegin(), lit.rend());
      for (int n : pressed) EXPECT_TRUE(harness->TapObject("Btn" + std::to_string(n)));
      forms.push_back(pressed);
      EXPECT_TRUE(RunUntil([this] { return Object("Arrow").GetComponent<engine::SpriteRenderer>()->tint.a == 1; },
                           "the guide arrow at the printed slip"));
      EXPECT_TRUE(harness->Drag("Token Slip", Object("F_Hand").transform.Position().xy()));
      const std::string seated = "StandChartr" + std::to_string(k);
      EXPECT_TRUE(RunUntil([&] { return harness->Find(seated) && Object(seated).Parent() == &Object("MyCustomers"); },
                           "seated"));
    }
    TapNextBtnAtRest();
    return forms;
  }

  // The lobby's NextBtn bounces into the corner; a press counts once it has come to rest there.
  void TapNextBtnAtRest() {
    engine::Vec3 last = Object("NextBtn").transform.localPosition;
    ASSERT_TRUE(RunUntil(
        [&] {
          const engine::Vec3 now = Object("NextBtn").transform.localPosition;
          const bool resting = now == last && std::abs(now.x - 7.27f) < 1e-4f && std::abs(now.y + 5.05f) < 1e-4f;
          last = now;
          return resting;
        },
        "NextBtn at rest in the corner"));
    ASSERT_TRUE(harness->TapObject("NextBtn"));
  }

  // Every form of every customer at the desk, then the complete popup's buttons armed.
  void PlayDesk(const std::vector<std::vector<int>>& forms) {
    for (const std::vector<int>& customer : forms)
      for (size_t form = 0; form < customer.size(); ++form) ServeForm();
    EXPECT_TRUE(RunUntil([this] { return Desk().Final; }, "the complete popup armed"));
  }

  static size_t InterstitialsShown() {
    const auto shows = sdk::HouseAds::Current()->Record().Find(sdk::AdRecord::kSdk, "show");
    return std::count_if(shows.begin(), shows.end(),
                         [](const sdk::AdEvent& e) { return e.parameters["format"] == "interstitial"; });
  }

  long ActiveObjectsNamed(const std::string& name) const {
    json objects = harness->SceneReport()["objects"];
    return std::count(objects.begin(), objects.end(), name);
  }
};

TEST_F(PlaythroughTest, FirstStartFromThePrivacyGateThroughTheLobbyAndTheDeskToTheNextLevel) {
  StartGame();
  harness->Frames(1);
  EXPECT_TRUE(Shown("PolicyCard"));
  EXPECT_TRUE(Pressable("StartPolicyBtn"));
  EXPECT_TRUE(AdEvents().empty()) << "nothing of advertising before Start";
  ASSERT_TRUE(harness->TapObject("StartPolicyBtn"));
  EXPECT_FALSE(Shown("PolicyPanel"));
  EXPECT_EQ(Settings().GetInt("PolicyOff"), 100);
  EXPECT_EQ(Settings().GetInt("ConsentSet"), 1);
  EXPECT_EQ(AdCalls("InitializeAds").size(), 1u);

  // The menu: the play button takes a press once the title has dropped into place.
  ASSERT_TRUE(RunUntil([this] { return Pressable("PlayBtn"); }, "the play button pressable"));
  EXPECT_FLOAT_EQ(Object("Title").transform.localPosition.y, 1.2f);
  ASSERT_TRUE(harness->TapObject("PlayBtn"));

  ASSERT_TRUE(UntilScene(BuildIndex::kLoading));
  EXPECT_TRUE(Shown("LoadingText"));
  EXPECT_EQ(Caption("LoadingText"), "Loading...");
  EXPECT_FALSE(Shown("AdsLoadingText"));
  ASSERT_TRUE(UntilScene(BuildIndex::kLevelSelection));
  EXPECT_TRUE(AdCalls("ShowInterstitial").empty()) << "no interstitial on the way from Play";

  // The grid of a fresh install.
  for (int level = 1; level <= 50; ++level)
    EXPECT_EQ(Pressable("Level" + std::to_string(level)), level == 1) << "level " << level;
  ASSERT_TRUE(harness->TapObject("Level1"));
  const float barAtPress = Object("Bar").GetComponent<engine::SpriteRenderer>()->DrawnSize().x;
  harness->Frames(30);
  EXPECT_GT(Object("Bar").GetComponent<engine::SpriteRenderer>()->DrawnSize().x, barAtPress);
  // A new player has not played yet: the bar's ad point passes without a full-screen ad.
  ASSERT_TRUE(UntilScene(BuildIndex::kLobby));
  EXPECT_EQ(AdCalls("ShowInterstitial").size(), 1u);
  EXPECT_EQ(InterstitialsShown(), 0u);

  // The lobby's one customer: tokens for the lit forms, the slip into the hand, the seat.
  ASSERT_TRUE(RunUntil([this] { return !LitTokenButtons().empty(); }, "lit token buttons"));
  const std::vector<int> lit = LitTokenButtons();
  ASSERT_EQ(lit.size(), 3u) << "the seed's customer asks for three forms";
  const std::vector<int> pressed(lit.rbegin(), lit.rend());
  for (int n : pressed) ASSERT_TRUE(harness->TapObject("Btn" + std::to_string(n)));
  harness->Frames(1);
  EXPECT_TRUE(LitTokenButtons().empty()) << "a pressed button goes dark";

  ASSERT_TRUE(RunUntil([this] { return Object("Arrow").GetComponent<engine::SpriteRenderer>()->tint.a == 1; },
                       "the guide arrow at the printed slip"));
  ASSERT_TRUE(harness->Drag("Token Slip", Object("F_Hand").transform.Position().xy()));
  ASSERT_TRUE(RunUntil([this] { return Picture("StandChartr1") == "HighSchool/Characters/Sitting Pose/Sit1"; },
                       "the customer seated"));
  EXPECT_EQ(Object("StandChartr1").Parent(), &Object("MyCustomers"));
  EXPECT_FALSE(Shown("Char1")) << "the walking figure is put away";

  ASSERT_NO_FATAL_FAILURE(TapNextBtnAtRest());

  // The loading screen towards the counter desk, with its interstitial.
  ASSERT_TRUE(UntilScene(BuildIndex::kLoading));
  EXPECT_TRUE(Shown("AdsLoadingText"));
  EXPECT_EQ(Caption("AdsLoadingText"), "Loading... an ad may come first");
  EXPECT_FALSE(Shown("LoadingText"));
  ASSERT_TRUE(UntilScene(BuildIndex::kCounter));
  EXPECT_EQ(AdCalls("ShowInterstitial").size(), 2u) << "one from the grid, one from this pass";
  EXPECT_EQ(InterstitialsShown(), 0u) << "far less than three minutes of play so far";
  const json globals = Globals();
  EXPECT_EQ(globals["HighSchool.CustomerRandNo"], json::array({1}));
  EXPECT_EQ(globals["HighSchool.AllCustomers"], (json{{"1", pressed}}));

  // The desk: the same customer brings the three forms, in the order they were pressed.
  EXPECT_EQ(Picture("StandCustomer1"), "HighSchool/Characters/Sitting Pose/Sit1");
  EXPECT_EQ(Desk().arrayOfCurrentFormSelect, pressed);
  const size_t bannersShown = AdCalls("ShowBanner").size();
  const size_t bannersHidden = AdCalls("HideBanner").size();
  PlayDesk({pressed});
  // Each open form fills the screen, so the banner steps aside for it and comes back after; the
  // rate box below sends it away once more.
  EXPECT_EQ(AdCalls("HideBanner").size(), bannersHidden + 3 + 1);
  EXPECT_EQ(AdCalls("ShowBanner").size(), bannersShown + 3);
  EXPECT_EQ(Settings().GetInt("coins"), 10) << "level 1 pays its coins";
  EXPECT_EQ(Picture("Level Complete"), "FinalPopups/Level Complete");

  // With the network on, the first completion of a run offers the rate box in place of the
  // buttons, with no banner over it; "No" brings both back.
  EXPECT_TRUE(Shown("RateUsBox"));
  EXPECT_FALSE(Shown("NextBtn"));
  EXPECT_FALSE(sdk::HouseAds::Current()->BannerVisible());
  ASSERT_TRUE(harness->TapObject("NoBtn"));
  ASSERT_TRUE(Shown("NextBtn"));
  EXPECT_TRUE(sdk::HouseAds::Current()->BannerVisible());
  ASSERT_TRUE(harness->TapObject("NextBtn"));
  ASSERT_TRUE(UntilScene(BuildIndex::kLevelSelection));
  EXPECT_EQ(Settings().GetInt("level"), 2);
  EXPECT_TRUE(Pressable("Level2"));
}

TEST_F(PlaythroughTest, ATwoCustomerLevelFromTheGridThroughTheDeskUnlocksTheNext) {
  // A later start of a player who has come this far and played long enough for a full-screen ad.
  NewProcess(true);
  Settings().SetInt("level", 5);
  Settings().SetInt("PlaySinceFullScreenAd", 180);
  harness->Game().GetRandom().Seed(kSeed);
  harness->LoadBuildIndex(BuildIndex::kMainMenu);
  harness->Seconds(3.5f);
  ASSERT_TRUE(harness->TapObject("PlayBtn"));
  ASSERT_TRUE(UntilScene(BuildIndex::kLevelSelection));
  ASSERT_TRUE(harness->TapObject("Level5"));
  ASSERT_TRUE(RunUntil(InterstitialOnScreen, "the interstitial over the loading bar"));
  ASSERT_NO_FATAL_FAILURE(CloseInterstitial());
  ASSERT_TRUE(UntilScene(BuildIndex::kLobby));

  const std::vector<std::vector<int>> forms = PlayLobby(2);
  ASSERT_TRUE(UntilScene(BuildIndex::kCounter));
  EXPECT_EQ(AdCalls("ShowInterstitial").size(), 2u);
  EXPECT_EQ(InterstitialsShown(), 1u) << "the loading screen's ad point comes too soon after the grid's";
  PlayDesk(forms);
  EXPECT_EQ(Settings().GetInt("coins"), 18) << "level 5 pays 18 coins";
  if (Shown("RateUsBox")) {
    ASSERT_TRUE(harness->TapObject("NoBtn"));
  }
  ASSERT_TRUE(harness->TapObject("NextBtn"));
  ASSERT_TRUE(UntilScene(BuildIndex::kLevelSelection));
  EXPECT_EQ(Settings().GetInt("level"), 6);
  EXPECT_TRUE(Pressable("Level6"));
  EXPECT_FALSE(Pressable("Level7"));
}

// The full-screen ads a child meets from the first start through levels 1 to 3, each level from the
// grid through the lobby and the desk; the house ads close themselves as a child waiting would.
struct AdsMet {
  size_t asked = 0;               // the ad points passed: the manager asked for an interstitial
  std::vector<uint64_t> shownAt;  // the frames interstitials came up in
};

class AdPacingPlaythroughTest : public PlaythroughTest {
 protected:
  AdsMet PlayLevelsOneToThree(int gapSeconds) {
    StartGame();
    Settings().SetInt("FullScreenAdGap", gapSeconds);
    harness->Frames(1);
    EXPECT_TRUE(harness->TapObject("StartPolicyBtn"));
    EXPECT_TRUE(RunUntil([this] { return Pressable("PlayBtn"); }, "the play button pressable"));
    EXPECT_TRUE(harness->TapObject("PlayBtn"));
    EXPECT_TRUE(UntilScene(BuildIndex::kLevelSelection));
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(level);
      const std::string button = "Level" + std::to_string(level);
      EXPECT_TRUE(RunUntil([&] { return Pressable(button); }, button + " pressable"));
      EXPECT_TRUE(harness->TapObject(button));
      EXPECT_TRUE(UntilScene(BuildIndex::kLobby));
      const std::vector<std::vector<int>> forms = PlayLobby(1);
      EXPECT_TRUE(UntilScene(BuildIndex::kCounter));
      PlayDesk(forms);
      if (Shown("RateUsBox")) {
        EXPECT_TRUE(harness->TapObject("NoBtn"));
      }
      EXPECT_TRUE(harness->TapObject("NextBtn"));
      EXPECT_TRUE(UntilScene(BuildIndex::kLevelSelection));
    }
    AdsMet met;
    met.asked = AdCalls("ShowInterstitial").size();
    for (const sdk::AdEvent& e : sdk::HouseAds::Current()->Record().Find(sdk::AdRecord::kSdk, "show"))
      if (e.parameters["format"] == "interstitial") met.shownAt.push_back(e.frame);
    return met;
  }
};

TEST_F(AdPacingPlaythroughTest, LevelsOneToThreeBringAtMostOneFullScreenAdPerThreeMinutesOfPlay) {
  // With no gap every ad point shows one: before the lobby, before the desk and over the complete
  // popup, three a level.
  const AdsMet everyPoint = PlayLevelsOneToThree(0);
  EXPECT_EQ(everyPoint.asked, 9u);
  EXPECT_EQ(everyPoint.shownAt.size(), 9u);

  const AdsMet paced = PlayLevelsOneToThree(180);
  EXPECT_EQ(paced.asked, 9u) << "the ad points are the same";
  std::cout << "levels 1 to 3: " << everyPoint.shownAt.size() << " full-screen ads at every ad point, "
            << paced.shownAt.size() << " with three minutes of play between them\n";
  ASSERT_LE(paced.shownAt.size(), 1u);
  // A new player plays three minutes before the first; three short levels take about that long.
  if (!paced.shownAt.empty()) {
    EXPECT_GE(paced.shownAt[0], 180u * 60u);
  }
}

TEST_F(PlaythroughTest, ASecondStartSkipsTheGateAndTheBackKeyLeadsFromTheGridToTheMenuUnderOneTune) {
  StartGame();
  harness->Frames(1);
  ASSERT_TRUE(harness->TapObject("StartPolicyBtn"));

  StartGame();
  EXPECT_FALSE(Shown("PolicyCard")) << "no gate content, not even in the first frame drawn";
  EXPECT_FALSE(Shown("PolicyBackdrop"));
  harness->Seconds(3.5f);
  EXPECT_FALSE(Shown("PolicyPanel"));
  EXPECT_EQ(AdCalls("InitializeAds"), std::vector<uint64_t>{1}) << "set up without asking";
  // 3 s after the menu's first frame; the float clock gets there in frame 182.
  EXPECT_EQ(BannerRequests(), std::vector<uint64_t>{182});
  const std::vector<engine::VoiceId> tune = TuneVoices();
  ASSERT_EQ(tune.size(), 1u);

  ASSERT_TRUE(harness->TapObject("PlayBtn"));
  ASSERT_TRUE(UntilScene(BuildIndex::kLoading));
  ASSERT_TRUE(UntilScene(BuildIndex::kLevelSelection));
  EXPECT_EQ(TuneVoices(), tune);
  harness->KeyBack();
  EXPECT_EQ(harness->BuildIndex(), BuildIndex::kMainMenu);

  harness->Seconds(2);
  EXPECT_EQ(harness->BuildIndex(), BuildIndex::kMainMenu);
  EXPECT_FALSE(Shown("ExitPopBg")) << "the press that left the grid does not ask to leave the game";
  EXPECT_EQ(ActiveObjectsNamed("BgSound"), 1);
  EXPECT_EQ(TuneVoices(), tune) << "the same voice, neither doubled nor started again";
  EXPECT_EQ(AdCalls("InitializeAds").size(), 1u);
}

// ----- The same first start through the real executable and its automation interface.

fs::path FirstLevelScript() {
  return fs::path(BUSY_TEST_FIXTURES) / "../e2e/scripts/first-level.txt";
}

// The script's command lines: not blank, not only a comment.
size_t CommandCount(const fs::path& script) {
  std::ifstream in(script);
  size_t count = 0;
  for (std::string line; std::getline(in, line);) {
    size_t first = line.find_first_not_of(" \t\r");
    count += first != std::string::npos && line[first] != '#';
  }
  return count;
}

using test_support::GameExecutable;
using test_support::Quoted;

test_support::ProcessOutput RunScript(const fs::path& script, const fs::path& dataDir, bool draw = false) {
  std::string command = Quoted(GameExecutable()) + " --headless" + (draw ? "" : " --no-draw") + " --seed " +
                        std::to_string(kSeed) + " --net on --data-dir " + Quoted(dataDir) + " --script " +
                        Quoted(script) + " 2>/dev/null";
  return test_support::RunCommand(command);
}

TEST(PlaythroughScriptTest, TheRealGamePlaysTheFirstLevelScriptAnsweringEveryLineWithoutAnError) {
  ASSERT_TRUE(fs::exists(GameExecutable())) << GameExecutable() << " is not built";
  const fs::path dataDir = fs::temp_directory_path() / ("busyoffice-e2e-" + std::to_string(std::random_device()()));
  fs::create_directories(dataDir);
  test_support::ProcessOutput run = RunScript(FirstLevelScript(), dataDir);
  fs::remove_all(dataDir);

  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), CommandCount(FirstLevelScript())) << "one answer a command";
  json lastFrames, lastGlobals;
  for (const std::string& line : run.lines) {
    json answer = json::parse(line, nullptr, false);
    ASSERT_TRUE(answer.is_object()) << line;
    EXPECT_FALSE(answer.contains("error")) << line;
    if (answer.contains("frame")) lastFrames = answer;
    if (answer.contains("globals")) lastGlobals = answer["globals"];
  }
  EXPECT_EQ(lastFrames["scene"], BuildIndex::kLoading) << "on the way to the counter desk";
  EXPECT_EQ(lastGlobals["HighSchool.CustomerRandNo"], json::array({1}));
  EXPECT_EQ(lastGlobals["HighSchool.AllCustomers"]["1"].size(), 3u) << "every form of the seed's customer";
}

// Drawing prepares pictures on helper threads and paces nothing headless: none of it may change
// what the game does, so a run that draws answers every line as one that does not.
TEST(PlaythroughScriptTest, DrawingChangesNoAnswerOfTheFirstLevelScript) {
  std::vector<std::string> answers[2];
  for (bool draw : {false, true}) {
    const fs::path dataDir = fs::temp_directory_path() / ("busyoffice-e2e-" + std::to_string(std::random_device()()));
    fs::create_directories(dataDir);
    answers[draw] = RunScript(FirstLevelScript(), dataDir, draw).lines;
    fs::remove_all(dataDir);
  }
  ASSERT_EQ(answers[0].size(), CommandCount(FirstLevelScript()));
  EXPECT_EQ(answers[0], answers[1]);
}

}  // namespace
