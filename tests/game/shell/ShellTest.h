#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/LobbyRoster.h"
#include "game/shell/SelectionS.h"
#include "sdk/ads/HouseAds.h"

namespace shelltest {

// The game registered, the process-wide values at their launch values, and a headless run with the
// network up (the loading screen's caption depends on it).
class ShellTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }

  void SetUp() override {
    game::SelectionS::MyBtnNumber = 0;
    game::BtnsLevel::NumbersOfCustomers = 0;
    game::BtnsLevel::NumbersOfCoins = 0;
    game::LoadingScreen::loadlevelindex = 0;
    game::LoadingScreen::stop_ads_at_play = false;
    game::LoadingScreen::check_which_is_loading = false;
    game::LobbyRoster::CustomerRandNo.clear();
    game::LobbyRoster::AllCustomers.clear();
    Restart(true);
  }

  void Restart(bool network, std::optional<int32_t> storedLevel = std::nullopt) {
    harness.reset();
    harness = std::make_unique<engine::Harness>(engine::Harness::Setup{.network = network, .draw = false});
    if (storedLevel) harness->Game().GetSettings().SetInt("level", *storedLevel);
  }

  // The scene was opened, or asked for and refused because the build has no such scene yet.
  bool Opened(int buildIndex) const {
    return harness->BuildIndex() == buildIndex ||
           harness->Game().GetLog().Contains("No scene with build index " + std::to_string(buildIndex) +
                                             " in the build list");
  }

  // Frames until the scene was opened (or refused); -1 when it was not within `limit` frames.
  int FramesUntilOpened(int buildIndex, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      harness->Frames(1);
      if (Opened(buildIndex)) return frame;
    }
    return -1;
  }

  // The frames in which the ad manager was asked for that operation.
  static std::vector<uint64_t> AdCalls(std::string_view operation) {
    std::vector<uint64_t> frames;
    for (const sdk::AdEvent& e : sdk::HouseAds::Current()->Record().Find(sdk::AdRecord::kManager, operation))
      frames.push_back(e.frame);
    return frames;
  }

  engine::GameObject& Object(const std::string& name) const {
    engine::GameObject* object = harness->Find(name);
    if (!object) throw std::runtime_error("no object " + name);
    return *object;
  }

  std::unique_ptr<engine::Harness> harness;
};

}  // namespace shelltest
