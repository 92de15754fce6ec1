#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/ui/Button.h"
#include "game/RegisterGame.h"
#include "game/ads/AdsConsent.h"
#include "game/shell/LoadingScreen.h"
#include "sdk/ads/HouseAds.h"

namespace menutest {

// Runs of the game on one data folder: a new run is a new process as far as the game can tell
// (its process-wide values back at their launch values), with the settings of the runs before.
class MenuTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }

  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() / ("busyoffice-menu-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dataDir_);
  }

  void TearDown() override {
    harness.reset();
    std::filesystem::remove_all(dataDir_);
  }

  // A new run with no scene yet; `policyAccepted` as if the start button had been pressed on an
  // earlier start.
  void NewProcess(bool policyAccepted = false) {
    harness.reset();
    game::AdsConsent::isFirstTime = true;
    game::LoadingScreen::stop_ads_at_play = false;
    game::LoadingScreen::loadlevelindex = 0;
    harness =
        std::make_unique<engine::Harness>(engine::Harness::Setup{.dataDir = dataDir_, .network = true, .draw = false});
    if (policyAccepted) Settings().SetInt("PolicyOff", 100);
  }

  // A new run opening on the main menu.
  void NewRun(bool policyAccepted = false) {
    NewProcess(policyAccepted);
    harness->LoadBuildIndex(0);
  }

  // A run with the policy accepted, once the title has landed and the play button is pressable.
  void ReadyMenu() {
    NewRun(true);
    harness->Seconds(1.6f);
  }

  engine::SettingsStore& Settings() { return harness->Game().GetSettings(); }

  engine::GameObject& Object(const std::string& name) const {
    engine::GameObject* object = harness->Find(name);
    if (!object) throw std::runtime_error("no object " + name);
    return *object;
  }
  bool Shown(const std::string& name) const { return Object(name).ActiveInHierarchy(); }
  bool Pressable(const std::string& name) const {
    auto* button = Object(name).GetComponent<engine::Button>();
    return button && button->IsPressable();
  }

  // Presses the grown-ups' check's hand button, keeps it down for that many frames, lets go.
  void HoldGateButton(int frames) {
    harness->Press(harness->WorldBoundsOf(Object("GateHoldBtn"))->Center());
    harness->Frames(frames);
    harness->Release();
    harness->Frames(1);
  }
  // What a grown-up does: three seconds and a little more.
  void PassParentGate() { HoldGateButton(3 * 60 + 5); }

  void HoldBack(int frames) {
    harness->Game().GetInput().KeyDown(engine::Key::Back);
    harness->Frames(frames);
    harness->Game().GetInput().KeyUp(engine::Key::Back);
  }

  int LogCount(std::string_view text) const {
    const auto& lines = harness->Game().GetLog().Lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& l) { return l.text == text; }));
  }

  // The frames in which the ad manager was asked for that operation, in this run.
  static std::vector<uint64_t> AdCalls(std::string_view operation) {
    std::vector<uint64_t> frames;
    for (const sdk::AdEvent& e : sdk::HouseAds::Current()->Record().Find(sdk::AdRecord::kManager, operation))
      frames.push_back(e.frame);
    return frames;
  }
  // The frames in which the game asked the ad manager to show the banner; a banner that finishes
  // loading shows itself through the same operation, right after the network said it loaded.
  static std::vector<uint64_t> BannerRequests() {
    std::vector<uint64_t> frames;
    const std::vector<sdk::AdEvent>& events = AdEvents();
    for (size_t i = 0; i < events.size(); ++i) {
      if (events[i].source != sdk::AdRecord::kManager || events[i].call != "ShowBanner") continue;
      bool showsItself = i > 0 && events[i - 1].call == "loaded" && events[i - 1].frame == events[i].frame &&
                         events[i - 1].parameters.value("format", "") == "banner";
      if (!showsItself) frames.push_back(events[i].frame);
    }
    return frames;
  }
  static const std::vector<sdk::AdEvent>& AdEvents() { return sdk::HouseAds::Current()->Record().Events(); }
  // Whether each ad load asked of the network in this run was for non-personalised ads.
  static std::vector<bool> NonPersonalizedLoads() {
    std::vector<bool> flags;
    for (const sdk::AdEvent& e : sdk::HouseAds::Current()->Record().Find(sdk::AdRecord::kSdk, "load"))
      flags.push_back(e.parameters.at("nonPersonalized").get<bool>());
    return flags;
  }

  // The voices sounding the background tune.
  std::vector<engine::VoiceId> TuneVoices() {
    std::vector<engine::VoiceId> voices;
    auto& audio = static_cast<engine::SilentAudioDevice&>(harness->Game().GetAudio());
    for (const auto& [id, voice] : audio.Voices())
      if (voice.clip->Name() == "BgMusic") voices.push_back(id);
    return voices;
  }

  std::unique_ptr<engine::Harness> harness;

 private:
  std::filesystem::path dataDir_;

};

}  // namespace menutest
