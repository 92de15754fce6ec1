/*
 * Collects the static values shared by the level grid, the loading screen and the lobby into one
 * JSON object, reading them without changing them. The keys are fixed strings, and the roster's
 * carry a prefix that differs from the C++ type holding the data.
 */
#include "game/shell/GlobalsReport.h"

#include <string>

#include "game/shell/BtnsLevel.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/LobbyRoster.h"
#include "game/shell/SelectionS.h"

namespace game {

namespace {
nlohmann::json RosterForms() {
  // An explicit object makes an empty roster come out as {} and not as null.
  nlohmann::json forms = nlohmann::json::object();
  // JSON keys are strings, so customer 3 with forms 1 and 2 becomes "3": [1, 2].
  for (const auto& [customer, customerForms] : LobbyRoster::AllCustomers)
    forms[std::to_string(customer)] = customerForms;
  return forms;
}
}  // namespace

nlohmann::json GlobalsReport() {
  // IfCreated keeps the report from creating the manager; without one the counter reads 0, its
  // starting value.
  const GameManager* manager = GameManager::IfCreated();
  return {{"SelectionS.MyBtnNumber", SelectionS::MyBtnNumber},
          {"BtnsLevel.NumbersOfCustomers", BtnsLevel::NumbersOfCustomers},
          {"BtnsLevel.NumbersOfCoins", BtnsLevel::NumbersOfCoins},
          {"LoadingScreen.loadlevelindex", LoadingScreen::loadlevelindex},
          {"LoadingScreen.stop_ads_at_play", LoadingScreen::stop_ads_at_play},
          {"LoadingScreen.check_which_is_loading", LoadingScreen::check_which_is_loading},
          {"HighSchool.CustomerRandNo", LobbyRoster::CustomerRandNo},
          {"HighSchool.AllCustomers", RosterForms()},
          {"GameManager.currentaddnumber", manager ? manager->currentaddnumber : 0}};
}

}  // namespace game
