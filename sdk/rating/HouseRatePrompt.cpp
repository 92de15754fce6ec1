/*
 * Counts launches and custom events in the settings store and opens a dialog once both reach their
 * thresholds. The constructor counts a launch and puts the dialog on the overlay host; the
 * player's answer comes back through Choose, which either ends the asking or restarts the counts.
 */
#include "sdk/rating/HouseRatePrompt.h"

#include <utility>

#include "engine/app/OverlayHost.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/SettingsStore.h"

namespace sdk {

namespace keys = rate_prompt_keys;

namespace {
StoreLinkGate& Gate() {
  static StoreLinkGate gate;
  return gate;
}
}  // namespace

void SetStoreLinkGate(StoreLinkGate gate) {
  Gate() = std::move(gate);
}

HouseRatePrompt::HouseRatePrompt(Rules rules, engine::SettingsStore& settings, engine::Platform& platform,
                                 engine::OverlayHost& overlays)
    : rules_(std::move(rules)),
      settings_(settings),
      platform_(platform),
      overlays_(overlays),
      dialog_([this](RatePromptChoice choice) { Choose(choice); }) {
  Write(keys::kLaunches, Read(keys::kLaunches) + 1);
  overlays_.Add(dialog_);
}

HouseRatePrompt::~HouseRatePrompt() {
  overlays_.Remove(dialog_);
}

int32_t HouseRatePrompt::Read(RatePromptKey key) const {
  return settings_.GetInt(key.name, key.absent);
}

void HouseRatePrompt::Write(RatePromptKey key, int32_t value) {
  settings_.SetInt(key.name, value);
}

bool HouseRatePrompt::IsDue() const {
  return Read(keys::kFinished) == 0 && Read(keys::kLaunches) >= rules_.launchesUntilPrompt &&
         Read(keys::kEvents) >= rules_.eventsUntilPrompt;
}

void HouseRatePrompt::ShowIfDue() {
  if (dialog_.Showing() || !IsDue()) return;
  engine::Log::Info("Rate prompt shown");
  dialog_.Show();
}

void HouseRatePrompt::AddCustomEvent() {
  Write(keys::kEvents, Read(keys::kEvents) + 1);
}

void HouseRatePrompt::Choose(RatePromptChoice choice) {
  if (choice == RatePromptChoice::Rate) {
    engine::Log::Info("Rate prompt: rate");
    // Written before the link opens, so the asking ends even if a gate never runs the opening.
    Write(keys::kFinished, 1);
    OpenStoreLink();
    return;
  }
  engine::Log::Info("Rate prompt: later");
  // With a threshold of 3, the prompt is next due on the third launch after this one at the
  // earliest.
  Write(keys::kLaunches, 0);
  Write(keys::kEvents, 0);
}

// The platform outlives any gate that might still hold the opening.
void HouseRatePrompt::OpenStoreLink() {
  // Copies the link and does not capture `this`, so a gate may run the opening after the prompt is
  // gone.
  auto open = [&platform = platform_, link = rules_.storeLink] { platform.OpenLink(link); };
  if (Gate()) Gate()(open);
  else open();
}

}  // namespace sdk
