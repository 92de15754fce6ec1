#pragma once
#include <cstdint>
#include <string>

#include "sdk/rating/RatePrompt.h"
#include "sdk/rating/RatePromptDialog.h"
#include "sdk/rating/RatePromptKeys.h"

namespace engine {
class OverlayHost;
class Platform;
class SettingsStore;
}  // namespace engine

namespace sdk {

// The house rate prompt. It asks once the game has been launched often enough and enough custom
// events have happened since install; "Rate" opens the store link and ends the asking for good,
// "Later" starts both counts again from nothing.
class HouseRatePrompt final : public RatePrompt {
 public:
  struct Rules {
    int32_t launchesUntilPrompt = 3;
    int32_t eventsUntilPrompt = 3;
    std::string storeLink;
  };

  // Counts this launch. The dialog is drawn over the game for as long as the prompt lives.
  HouseRatePrompt(Rules rules, engine::SettingsStore& settings, engine::Platform& platform,
                  engine::OverlayHost& overlays);
  HouseRatePrompt(const HouseRatePrompt&) = delete;
  ~HouseRatePrompt() override;

  void ShowIfDue() override;
  void AddCustomEvent() override;

  bool IsDue() const;
  bool DialogShowing() const { return dialog_.Showing(); }

 private:
  int32_t Read(RatePromptKey key) const;
  void Write(RatePromptKey key, int32_t value);
  void Choose(RatePromptChoice choice);
  void OpenStoreLink();

  Rules rules_;
  engine::SettingsStore& settings_;
  engine::Platform& platform_;
  engine::OverlayHost& overlays_;
  RatePromptDialog dialog_;
};

}  // namespace sdk
