/*
 * Plays whole lobby levels and compares what they leave in the static roster: the character number
 * drawn for each customer, and the forms each one pressed for. The tests open the lobby with a
 * customer count and a seed, wait for the draw, then serve customers one at a time through the
 * fixture. They also follow what is seen on the way, from the pictures and seats to the button
 * that leads on. Drawn templates have to be read before serving, since serving replaces the
 * pictures they are read from.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/LoadingScreen.h"
#include "tests/game/lobby/LobbyTest.h"

namespace {

using game::LobbyRoster;
using lobbytest::LobbyTest;

class LobbyRosterTest : public LobbyTest {
 protected:
  // Waits for exactly this many entries. A timeout fails the test, but FAIL leaves only RunUntil,
  // so the lines after this call still run.
  void UntilRosterBuilt(size_t customers) {
    RunUntil([customers] { return LobbyRoster::CustomerRandNo.size() == customers; }, "the roster drawn");
  }
  // The template drawn for customer i, read off the front picture it was given.
  int DrawnTemplate(int i) const {
    const std::string picture = Picture("StandChartr" + std::to_string(i));
    const std::string prefix = "HighSchool/Characters/Front Pose/Stand";
    // rfind with position 0 matches only at the start, so a path ending in "Stand3" gives 3. Other
    // pictures give -1, which is no valid template number.
    return picture.rfind(prefix, 0) == 0 ? std::stoi(picture.substr(prefix.size())) : -1;
  }
  engine::Vec3 Local(const std::string& name) const { return Object(name).transform.localPosition; }
};

TEST_F(LobbyRosterTest, AOneCustomerLevelUsesTemplateOneAndEndsWithNextBtnInTheCorner) {
  // With one customer the draw has a single possible result, so the seed must make no difference.
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    OpenLobby(1, seed);
    UntilRosterBuilt(1);
    EXPECT_EQ(LobbyRoster::CustomerRandNo, std::vector<int32_t>{1});
    EXPECT_EQ(DrawnTemplate(1), 1);
    EXPECT_EQ(Sprite("StandChartr1").tint.a, 0) << "hidden while the customer walks";

    ServeCustomer();
    // ServeCustomer returns on the first frame that shows the raised customer count, so the 90
    // frames are counted from the seating.
    const uint64_t seated = harness->FrameCount();
    EXPECT_EQ(Picture("StandChartr1"), "HighSchool/Characters/Happy Pose/Sit1") << "served, the customer waves";
    EXPECT_EQ(Sprite("StandChartr1").tint.a, 1);
    EXPECT_FALSE(Object("Char1").ActiveSelf()) << "the walking figure is put away";

    RunUntil([this] { return Lobby().Next; }, "NextBtn armed");
    // 1.5 s at 60 frames a second is 90 frames, with two frames of slack.
    EXPECT_NEAR(static_cast<double>(harness->FrameCount() - seated), 90, 2) << "0.5 s wait and a 1 s move";
    EXPECT_NEAR(Local("NextBtn").x, 7.27f, 1e-4f);
    EXPECT_NEAR(Local("NextBtn").y, -5.05f, 1e-4f);
    EXPECT_EQ(Object("Main Camera").transform.Position().xy(), (engine::Vec2{-10.2f, 0}));
    harness->Seconds(0.2f);
    EXPECT_EQ(Picture("StandChartr1"), "HighSchool/Characters/Sitting Pose/Sit1") << "the wave is over";
  }
}

// Renaming the template while the target card shows changes the number, not the picture drawn.
TEST_F(LobbyRosterTest, TheCharacterNumberIsTheFifthCharacterOfTheTemplatesName) {
  OpenLobby(1, 5);
  // Has to happen after OpenLobby, which has already run the scene start, and before the draw
  // awaited below. Index 4 of "Cust3" is the 3.
  Lobby().Customers[1]->name = "Cust3";
  UntilRosterBuilt(1);
  EXPECT_EQ(LobbyRoster::CustomerRandNo, std::vector<int32_t>{3});
  EXPECT_EQ(DrawnTemplate(1), 1);
  ServeCustomer();
  EXPECT_EQ(Picture("StandChartr1"), "HighSchool/Characters/Happy Pose/Sit3");
}

struct RosterCase {
  int customers;
  uint64_t seed;
};

TEST_F(LobbyRosterTest, ALevelLeavesOneEntryPerCustomerAndTheirFormsInPressOrder) {
  for (RosterCase c : {RosterCase{2, 7}, RosterCase{3, 8}, RosterCase{4, 9}}) {
    SCOPED_TRACE(std::to_string(c.customers) + " customers");
    OpenLobby(c.customers, c.seed);
    UntilRosterBuilt(static_cast<size_t>(c.customers));
    std::vector<int32_t> drawn;
    // Read now, while the front pictures are still set. Once a customer is seated the path no
    // longer has the front prefix and DrawnTemplate would give -1.
    for (int i = 1; i <= c.customers; ++i) drawn.push_back(DrawnTemplate(i));

    std::map<int32_t, std::vector<int32_t>> pressed;
    for (int k = 1; k <= c.customers; ++k) {
      std::vector<int> forms = ServeCustomer();
      pressed[k] = std::vector<int32_t>(forms.begin(), forms.end());
    }

    EXPECT_EQ(LobbyRoster::CustomerRandNo, drawn) << "template Cust<d> plays character d";
    for (int32_t d : drawn) {
      EXPECT_GE(d, 1);
      EXPECT_LE(d, c.customers) << "drawn over the level's count";
    }
    // Vectors compare in order, so this checks the sequence of presses too. With buttons 2, 5 and
    // 9 lit, the fixture presses 9, 5, 2, and a record kept in ascending order would fail.
    EXPECT_EQ(LobbyRoster::AllCustomers, pressed);
    for (const auto& [k, forms] : LobbyRoster::AllCustomers) {
      EXPECT_GE(forms.size(), 1u);
      EXPECT_LE(forms.size(), 3u);
      // A set drops repeats, so equal sizes mean no form was recorded twice.
      EXPECT_EQ(std::set<int32_t>(forms.begin(), forms.end()).size(), forms.size()) << "customer " << k;
      for (int32_t form : forms) {
        EXPECT_GE(form, 1);
        EXPECT_LE(form, 10);
      }
    }
  }
}

TEST_F(LobbyRosterTest, ANewLobbyStartEmptiesThePreviousRoster) {
  // The roster is static and outlives a scene, so leftovers of a four-customer level are planted
  // here before a level for two is opened.
  LobbyRoster::CustomerRandNo = {4, 4, 4, 4};
  LobbyRoster::AllCustomers = {{1, {5}}, {2, {6, 7}}, {3, {8}}, {4, {9}}};
  OpenLobby(2, 3);
  // Only one frame has run and the new draw is still to come, so an empty list here shows the
  // clearing itself.
  EXPECT_TRUE(LobbyRoster::CustomerRandNo.empty());
  EXPECT_TRUE(LobbyRoster::AllCustomers.empty());
  UntilRosterBuilt(2);
  EXPECT_TRUE(LobbyRoster::AllCustomers.empty()) << "a customer's key comes with the visit to the machine";
}

TEST_F(LobbyRosterTest, CustomersSitFromLeftToRightTwoApart) {
  OpenLobby(3, 11);
  // Taken before anyone sits, because the marker moves on by 2 with each customer: the seats are
  // at x0 + 2, x0 + 4 and x0 + 6, and the marker ends at the last one.
  const float x0 = Local("Sitting").x;
  for (int k = 1; k <= 3; ++k) ServeCustomer();
  for (int k = 1; k <= 3; ++k) {
    const std::string name = "StandChartr" + std::to_string(k);
    SCOPED_TRACE(name);
    EXPECT_EQ(Object(name).Parent(), &Object("MyCustomers"));
    EXPECT_NEAR(Object(name).transform.Position().x, x0 + 2 * k, 1e-4f);
    EXPECT_NEAR(Object(name).transform.Position().y, -0.33f, 1e-4f);
  }
  EXPECT_NEAR(Local("Sitting").x, x0 + 6, 1e-4f);
}

TEST_F(LobbyRosterTest, NextBtnTakesOnePressAndOnlyAfterItsMove) {
  OpenLobby(1, 4);
  int loadingScreens = 0;
  harness->Game().GetScenes().OnSceneLoaded(
      [&loadingScreens](int index) { loadingScreens += index == game::BuildIndex::kLoading; });
  // Zeroed so that the check after the early press can tell that no target was written.
  game::LoadingScreen::loadlevelindex = 0;
  ServeCustomer();
  harness->Seconds(0.9f);  // halfway through the move
  ASSERT_FALSE(Lobby().Next);
  harness->TapObject("NextBtn");
  // As long as an accepted press takes to open the loading screen, so a press wrongly taken would
  // have time to show.
  harness->Seconds(0.5f);
  EXPECT_EQ(harness->BuildIndex(), game::BuildIndex::kLobby);
  EXPECT_EQ(game::LoadingScreen::loadlevelindex, 0);

  RunUntil([this] { return Lobby().Next; }, "NextBtn armed");
  harness->TapObject("NextBtn");
  const uint64_t pressed = harness->FrameCount();
  EXPECT_FALSE(Lobby().Next);
  EXPECT_TRUE(Object("ButtonClick").GetComponent<engine::AudioSource>()->IsPlaying());
  harness->Frames(10);
  // Lands about 10 frames into the 30-frame delay, while the first press is still pending.
  harness->TapObject("NextBtn");
  RunUntil([this] { return harness->BuildIndex() == game::BuildIndex::kLoading; }, "the loading screen");
  EXPECT_NEAR(static_cast<double>(harness->FrameCount() - pressed), 30, 2) << "0.5 s after the press";
  EXPECT_EQ(game::LoadingScreen::loadlevelindex, game::BuildIndex::kCounter);
  // Leaves time for a second load to arrive, so that the count of one means something.
  harness->Seconds(1);
  EXPECT_EQ(loadingScreens, 1);
}

}  // namespace
