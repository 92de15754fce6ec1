#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/LobbyRoster.h"
#include "game/shell/SceneRouting.h"
#include "game/shell/SelectionS.h"
#include "game/stations/lobby/Drag.h"
#include "game/stations/lobby/HighSchool.h"

namespace lobbytest {

// The lobby scene of the build in a headless game, played by pressing and dragging as a child would.
class LobbyTest : public testing::Test {
 protected:
  static constexpr int kPatience = 60 * 60;  // frames: far longer than any step of the lobby takes

  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }

  // The lobby after its first frame: its scene start has run.
  // `draw`: its frames drawn as well, for what they show.
  void OpenLobby(int customers, uint64_t seed, bool draw = false) {
    game::SelectionS::MyBtnNumber = 1;
    game::BtnsLevel::NumbersOfCustomers = customers;
    game::BtnsLevel::NumbersOfCoins = 10;
    harness.reset();
    harness = std::make_unique<engine::Harness>(engine::Harness::Setup{.seed = seed, .draw = draw});
    harness->LoadBuildIndex(game::BuildIndex::kLobby);
    harness->Frames(1);
  }

  engine::GameObject& Object(const std::string& name) const {
    engine::GameObject* object = harness->Find(name);
    if (!object) throw std::runtime_error("the lobby has no " + name);
    return *object;
  }
  game::HighSchool& Lobby() const { return *Object("HighSchool").GetComponent<game::HighSchool>(); }
  engine::Camera& Camera() const { return *Object("Main Camera").GetComponent<engine::Camera>(); }
  engine::SpriteRenderer& Sprite(const std::string& name) const {
    return *Object(name).GetComponent<engine::SpriteRenderer>();
  }
  std::string Picture(const std::string& name) const {
    const auto& sprite = Sprite(name).sprite;
    return sprite ? sprite->ResourcePath() : "";
  }
  bool Pressable(int button) const {
    return Object("Btn" + std::to_string(button)).GetComponent<engine::Button>()->IsPressable();
  }
  std::vector<int> LitButtons() const {
    std::vector<int> lit;
    for (int n = 1; n <= 10; ++n)
      if (Pressable(n)) lit.push_back(n);
    return lit;
  }
  bool SlipDraggable() const { return Object("Token Slip").GetComponent<game::Drag>() != nullptr; }

  // Frames until the condition holds; fails the test when it does not within `limit` frames.
  void RunUntil(const std::function<bool()>& condition, const std::string& what, int limit = kPatience) {
    for (int frame = 0; frame < limit; ++frame) {
      if (condition()) return;
      harness->Frames(1);
    }
    FAIL() << "never happened: " << what;
  }

  void UntilTokensLit() {
    RunUntil([this] { return !LitButtons().empty(); }, "customer at the machine with lit buttons");
  }
  // Presses the lit buttons last lit first, so the press order differs from the lighting order.
  std::vector<int> PressLitButtons() {
    std::vector<int> lit = LitButtons();
    std::vector<int> pressed(lit.rbegin(), lit.rend());
    for (int n : pressed) harness->TapObject("Btn" + std::to_string(n));
    return pressed;
  }
  void UntilSlipReady() {
    RunUntil([this] { return SlipDraggable(); }, "the slip printed and draggable");
  }
  void DeliverSlip() { harness->Drag("Token Slip", {9.2f, 0.3f}); }
  // One customer from arriving at the machine to sitting down; gives the forms pressed.
  std::vector<int> ServeCustomer() {
    const int k = Lobby().CustomerCount;
    UntilTokensLit();
    std::vector<int> pressed = PressLitButtons();
    UntilSlipReady();
    DeliverSlip();
    RunUntil([this, k] { return Lobby().CustomerCount == k + 1; }, "customer seated");
    return pressed;
  }

  std::unique_ptr<engine::Harness> harness;
};

}  // namespace lobbytest
