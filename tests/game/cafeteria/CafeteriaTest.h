#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/render/SpriteRenderer.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/SceneRouting.h"
#include "game/shell/SelectionS.h"
#include "game/stations/cafeteria/Cafeteria.h"
#include "game/stations/cafeteria/DragCafeteria.h"

namespace cafeteriatest {

// The cafeteria scene of the build in a headless game, played by dragging and tapping as a child would.
class CafeteriaTest : public testing::Test {
 protected:
  static constexpr int kPatience = 60 * 60;  // frames: far longer than any step of an order takes
  static constexpr engine::Vec2 kTray{0.245f, -0.06f};

  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }

  // The cafeteria after its first frame: its scene start has run.
  void OpenCafeteria(int customers, uint64_t seed) {
    game::SelectionS::MyBtnNumber = 21;
    game::BtnsLevel::NumbersOfCustomers = customers;
    game::BtnsLevel::NumbersOfCoins = 60;
    harness.reset();
    harness = std::make_unique<engine::Harness>(engine::Harness::Setup{.seed = seed, .draw = false});
    harness->LoadBuildIndex(game::BuildIndex::kCafeteria);
    harness->Frames(1);
  }

  engine::GameObject& Object(const std::string& name) const {
    engine::GameObject* object = harness->Find(name);
    if (!object) throw std::runtime_error("the cafeteria has no " + name);
    return *object;
  }
  game::Cafeteria& Cafe() const { return *Object("Cafeteria").GetComponent<game::Cafeteria>(); }
  engine::SpriteRenderer& Sprite(const std::string& name) const {
    return *Object(name).GetComponent<engine::SpriteRenderer>();
  }
  std::string Picture(const std::string& name) const {
    const auto& sprite = Sprite(name).sprite;
    return sprite ? sprite->ResourcePath() : "";
  }
  float Alpha(const std::string& name) const { return Sprite(name).tint.a; }
  static std::string Twin(int dish) { return "DealD" + std::to_string(dish); }
  bool Draggable(int dish) const { return Object(Twin(dish)).GetComponent<game::DragCafeteria>() != nullptr; }
  // The dishes of the current order, as the bubble shows them: those whose twin can be picked up.
  std::vector<int> OrderedDishes() const {
    std::vector<int> dishes;
    for (int i = 0; i <= Cafe().RendomOOrder && i < static_cast<int>(Cafe().OrderValue.size()); ++i)
      dishes.push_back(Cafe().OrderValue[static_cast<size_t>(i)]);
    return dishes;
  }

  // Frames until the condition holds; fails the test when it does not within `limit` frames.
  void RunUntil(const std::function<bool()>& condition, const std::string& what, int limit = kPatience) {
    for (int frame = 0; frame < limit; ++frame) {
      if (condition()) return;
      harness->Frames(1);
    }
    FAIL() << "never happened: " << what;
  }
  // The customer at the counter with the order up.
  void UntilOrdered() {
    RunUntil(
        [this] { return Object("Order Bubble" + std::to_string(Cafe().CustomerCount)).transform.localScale.x == 1; },
        "an order in the bubble");
  }
  void Serve(int dish) { harness->Drag(Twin(dish), kTray); }
  // Taps the loose notes where they lie until none is left.
  void FileNotes() {
    RunUntil([this] { return Cafe().PriceAlert; }, "the notes out");
    harness->Seconds(1.2f);
    for (int round = 0; round < 20 && !Cafe().arrayOfGeneratedNotes.empty(); ++round) {
      const engine::GameObject& note = *Cafe().arrayOfGeneratedNotes.back();
      harness->Tap(note.GetComponent<engine::SpriteRenderer>()->WorldBounds().Center());
    }
  }
  // One customer from the order to walking off; gives the dishes served.
  std::vector<int> ServeCustomer() {
    const int k = Cafe().CustomerCount;
    UntilOrdered();
    std::vector<int> dishes = OrderedDishes();
    for (int dish : dishes) Serve(dish);
    FileNotes();
    RunUntil([this, k] { return Cafe().CustomerCount == k + 1; }, "the customer gone");
    return dishes;
  }

  std::unique_ptr<engine::Harness> harness;
};

}  // namespace cafeteriatest
