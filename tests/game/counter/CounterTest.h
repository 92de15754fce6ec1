#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/LobbyRoster.h"
#include "game/shell/SceneRouting.h"
#include "game/shell/SelectionS.h"
#include "game/stations/counter/DragCounter.h"
#include "game/stations/counter/KeyBoard.h"
#include "tests/game/counter/DeskPlay.h"

namespace countertest {

// The counter desk of the build in a headless game, with the roster the lobby would hand over,
// played by tapping and dragging as a child would.
class CounterTest : public testing::Test, public DeskPlay {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }

  // Customers by their picture number, each with the forms they bring.
  struct Customer {
    int picture;
    std::vector<int> forms;
  };

  void SetRoster(const std::vector<Customer>& customers) {
    game::LobbyRoster::CustomerRandNo.clear();
    game::LobbyRoster::AllCustomers.clear();
    for (size_t i = 0; i < customers.size(); ++i) {
      game::LobbyRoster::CustomerRandNo.push_back(customers[i].picture);
      game::LobbyRoster::AllCustomers[static_cast<int>(i + 1)] = customers[i].forms;
    }
  }

  // The desk after its first frame: its scene start has run.
  void OpenDesk(const std::vector<Customer>& customers, uint64_t seed = 1, engine::Harness::Setup setup = {}) {
    setup.draw = false;
    OpenDeskAs(customers, seed, setup);
  }
  // The same, drawn: for what only the picture shows.
  void OpenDrawnDesk(const std::vector<Customer>& customers) { OpenDeskAs(customers, 1, {.draw = true}); }

  void OpenDeskAs(const std::vector<Customer>& customers, uint64_t seed, engine::Harness::Setup setup) {
    SetRoster(customers);
    game::SelectionS::MyBtnNumber = 1;
    game::BtnsLevel::NumbersOfCustomers = static_cast<int>(customers.size());
    game::BtnsLevel::NumbersOfCoins = 10;
    setup.seed = seed;
    harness.reset();
    harness = std::make_unique<engine::Harness>(setup);
    harness->LoadBuildIndex(game::BuildIndex::kCounter);
    harness->Frames(1);
  }

  engine::Harness& Played() const override { return *harness; }

  std::unique_ptr<engine::Harness> harness;
};

}  // namespace countertest
