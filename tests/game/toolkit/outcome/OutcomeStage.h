#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SelectionS.h"
#include "game/toolkit/DrawerVariant.h"
#include "game/toolkit/StationFields.h"
#include "game/toolkit/money/CashStation.h"

namespace game {

enum class FixtureKind { Atm, Cafeteria, Counter };

// A station as small as the shared flows allow (fixtures/toolkit/station.json): it begins the
// outcome at its start, runs the clock first in every frame and then hands a press on the world to
// the outcome, which gives it to the cash bundle and the notes while the level is played.
class FixtureStation : public engine::ComponentOf<FixtureStation, CashStation> {
 public:
  static constexpr std::string_view kTypeName = "FixtureStation";

  FixtureKind kind = FixtureKind::Atm;
  int afterTargetCard = 0;
  int beforeFailedPopup = 0;
  int customerBM = 0;

  const StationOutcome& Outcome() const override {
    switch (kind) {
      case FixtureKind::Cafeteria:
        return station_outcome::kCafeteria;
      case FixtureKind::Counter:
        return station_outcome::kCounter;
      case FixtureKind::Atm:
        break;
    }
    return station_outcome::kAtm;
  }
  const DrawerVariant& Drawer() const override {
    return kind == FixtureKind::Counter ? drawer_variant::kCounter : drawer_variant::kCafeteria;
  }
  const engine::MethodTableBase* Methods() const override {
    static const engine::MethodTable<FixtureStation> methods{{{"CustomerBM", &FixtureStation::CustomerBM}},
                                                             CashStation::Methods()};
    return &methods;
  }

  void Start() override {
    // What the counter desk does with its popup when its scene starts.
    if (kind == FixtureKind::Counter) {
      if (FinalBoxShow) FinalBoxShow->SetActive(true);
      motionKit.ClrRendrerMaterial("FinalDailougeBox", 0);
      motionKit.ClrRendrerMaterial("Level Complete", 0);
    }
    BeginOutcome();
  }
  void Update() override {
    RunClock();
    TakeWorldPress();
  }
  void CustomerBM() { ++customerBM; }

 protected:
  void PressPlayAt(engine::Vec2 point) override {
    OpenCashRegisterAt(point);
    FileNotesAt(point);
  }
  void AfterTargetCard() override { ++afterTargetCard; }
  void BeforeFailedPopup() override { ++beforeFailedPopup; }
};

// The fixture station in a headless game, advanced by real frames, with the process-wide values
// of a level chosen on the grid.
class OutcomeStage : public ::testing::Test {
 protected:
  void Open(FixtureKind kind, bool network = true) {
    engine::RegisterEngineComponents();
    RegisterGame();
    CashStationFields(engine::Components().Register<FixtureStation>());
    harness_.reset();  // a run's services are installed over the previous run's: one at a time
    harness_ = std::make_unique<engine::Harness>(engine::Harness::Setup{.network = network, .draw = false});
    harness_->Game().GetScenes().OnSceneLoaded([this](int) { ++sceneLoads; });
    harness_->LoadSceneFile(std::string(BUSY_TEST_FIXTURES) + "/toolkit/station.json");
    sceneLoads = 0;
    Station().kind = kind;
    SelectionS::MyBtnNumber = 1;
    BtnsLevel::NumbersOfCustomers = 2;
    BtnsLevel::NumbersOfCoins = 25;
    LoadingScreen::loadlevelindex = 0;
    GameManager::Instance().currentaddnumber = 0;
  }

  engine::Harness& Game() { return *harness_; }
  FixtureStation& Station() { return *Object("Station").GetComponent<FixtureStation>(); }
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* object = harness_->Find(name);
    if (!object) throw std::runtime_error("the station has no " + name);
    return *object;
  }
  bool Shown(const std::string& name) { return Object(name).ActiveInHierarchy(); }
  std::string TextOf(const std::string& name) { return Object(name).GetComponent<engine::Text>()->text; }
  engine::SpriteRenderer& SpriteOf(const std::string& name) {
    return *Object(name).GetComponent<engine::SpriteRenderer>();
  }
  std::string PictureOf(const std::string& name) {
    const auto& sprite = SpriteOf(name).sprite;
    return sprite ? sprite->ResourcePath() : "";
  }
  engine::SettingsStore& Settings() { return harness_->Game().GetSettings(); }
  // Frames until the popup buttons take presses; false when they never do.
  bool ArmPopup() {
    for (int i = 0; i < 600 && !Station().Final; ++i) harness_->Frames(1);
    return Station().Final;
  }

  int sceneLoads = 0;

 private:
  std::unique_ptr<engine::Harness> harness_;
};

}  // namespace game
