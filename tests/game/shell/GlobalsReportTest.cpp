/*
 * Sets the shell's process-wide values to distinct numbers, runs the automation report named
 * "globals" and compares its JSON with them key by key. The two LobbyRoster fields are reported
 * under HighSchool, and the integer keys of the customer map come back as strings.
 */
#include <gtest/gtest.h>

#include "engine/app/AutomationHooks.h"
#include "game/shell/GameManager.h"
#include "tests/game/shell/ShellTest.h"

namespace {

using shelltest::ShellTest;

class GlobalsReportTest : public ShellTest {};

TEST_F(GlobalsReportTest, ReportsTheProcessWideValuesByTheirQualifiedNames) {
  game::SelectionS::MyBtnNumber = 12;
  game::BtnsLevel::NumbersOfCustomers = 2;
  game::BtnsLevel::NumbersOfCoins = 32;
  game::LoadingScreen::loadlevelindex = 3;
  game::LoadingScreen::stop_ads_at_play = true;
  game::LobbyRoster::CustomerRandNo = {3, 1};
  game::LobbyRoster::AllCustomers = {{3, {1, 2}}, {1, {4}}};
  // Taken before the report runs, so the last check can compare before with after and holds
  // whether or not a manager existed already.
  const bool managerMade = game::GameManager::IfCreated() != nullptr;

  const engine::AutomationReport* report = engine::FindAutomationReport("globals");
  ASSERT_NE(report, nullptr);
  nlohmann::json globals = (*report)();
  EXPECT_EQ(globals["SelectionS.MyBtnNumber"], 12);
  EXPECT_EQ(globals["BtnsLevel.NumbersOfCustomers"], 2);
  EXPECT_EQ(globals["BtnsLevel.NumbersOfCoins"], 32);
  EXPECT_EQ(globals["LoadingScreen.loadlevelindex"], 3);
  EXPECT_EQ(globals["LoadingScreen.stop_ads_at_play"], true);
  EXPECT_EQ(globals["HighSchool.CustomerRandNo"], nlohmann::json::parse("[3, 1]"));
  EXPECT_EQ(globals["HighSchool.AllCustomers"], nlohmann::json::parse(R"({"1": [4], "3": [1, 2]})"));
  // No value was set for this one, so just its type is checked.
  EXPECT_TRUE(globals["GameManager.currentaddnumber"].is_number_integer());
  EXPECT_EQ(game::GameManager::IfCreated() != nullptr, managerMade) << "a report must not make the GameManager";
}

}  // namespace
