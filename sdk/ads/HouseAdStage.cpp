/*
 * Runs the house ads' clock. Each tick runs the queued actions, then the timers that are due, then
 * the full-screen ad, so an ad put up by one of those callbacks already counts this tick's step.
 * Callbacks are moved out of the member lists before they run, which lets them queue more work.
 * Banners are held weakly, while the showing ad is shared until it leaves. Showing saves the mute
 * state and TakeOffScreen restores it, so every way off the screen must pass through
 * TakeOffScreen.
 */
#include "sdk/ads/HouseAdStage.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "sdk/ads/HouseAdLayout.h"

namespace sdk {

namespace {
// Float sums of 1/60 s steps fall a hair short of round deadlines.
constexpr float kTimerSlack = 1e-4f;

// Without a platform service the network counts as reachable.
bool NetworkReachable() {
  engine::Platform* platform = engine::CurrentServices().platform;
  return !platform || platform->IsNetworkReachable();
}
}  // namespace

// An ad still up when the stage goes must not leave the game muted; its handlers do not run.
HouseAdStage::~HouseAdStage() {
  if (showing_) TakeOffScreen();
}

void HouseAdStage::Tick(float realStep, const engine::Input& input, const engine::CameraView& view) {
  RunQueued();
  AdvanceTimers(realStep);
  AdvanceFullScreen(realStep, input, view);
}

void HouseAdStage::RunNextTick(std::function<void()> action) {
  nextTick_.push_back(std::move(action));
}

void HouseAdStage::RunQueued() {
  // What these actions queue waits for the next tick.
  std::vector<std::function<void()>> due;
  // The swap also protects the loop: a push into the vector being walked could move its elements.
  due.swap(nextTick_);
  for (auto& action : due) action();
}

// The latency is read now, but the switch and the network are read when the timer fires. Turning a
// failure on during the wait therefore fails loads already under way, while a new latency leaves
// them alone. An unreachable network wins over the switch.
void HouseAdStage::AnswerLater(bool HouseAdSettings::*failSwitch, std::string injectedError, Answer answer) {
  timers_.push_back({settings.latency, [this, failSwitch, injectedError, answer = std::move(answer)] {
                       if (!NetworkReachable())
                         answer("Network error: the ad network cannot be reached");
                       else if (settings.*failSwitch)
                         answer(injectedError);
                       else
                         answer(std::nullopt);
                     }});
}

void HouseAdStage::AdvanceTimers(float step) {
  std::vector<Timer> due;
  for (Timer& t : timers_) t.remaining -= step;
  // The stable partition makes timers due in the same tick fire in the order they were added, not
  // by deadline.
  auto firstLater =
      std::stable_partition(timers_.begin(), timers_.end(), [](const Timer& t) { return t.remaining <= kTimerSlack; });
  std::move(timers_.begin(), firstLater, std::back_inserter(due));
  timers_.erase(timers_.begin(), firstLater);
  // Firing from the local list lets a callback add timers; those start counting next tick, even
  // with a latency of 0.
  for (Timer& t : due) t.fire();
}

// The caller owns the banner. The stage's weak pointer does not keep it alive, and expired entries
// are cleared out here.
std::shared_ptr<HouseBanner> HouseAdStage::AddBanner(std::string unitId, AdSize size, AdPosition position) {
  std::erase_if(banners_, [](const std::weak_ptr<HouseBanner>& b) { return b.expired(); });
  auto banner = std::make_shared<HouseBanner>();
  banner->unitId = std::move(unitId);
  banner->size = size;
  banner->position = position;
  banners_.push_back(banner);
  return banner;
}

std::vector<std::shared_ptr<HouseBanner>> HouseAdStage::Banners() const {
  std::vector<std::shared_ptr<HouseBanner>> live;
  for (const auto& weak : banners_)
    if (auto banner = weak.lock(); banner && !banner->destroyed) live.push_back(banner);
  return live;
}

// `shown` is not reset when an ad closes, so each ad can go up once, and one at a time.
bool HouseAdStage::CanShowFullScreen(const HouseFullScreenAd& ad) const {
  return !ad.shown && !ad.destroyed && !showing_;
}

// Call this when CanShowFullScreen holds. A second ad put over a showing one would save the muted
// state as the one to restore.
void HouseAdStage::ShowFullScreen(std::shared_ptr<HouseFullScreenAd> ad) {
  ad->shown = true;
  showing_ = std::move(ad);
  showingFor_ = 0;
  pressOnClose_ = false;
  engine::AudioDevice& audio = engine::Audio();
  wasMuted_ = audio.IsMuted();
  audio.SetMuted(true);
}

void HouseAdStage::TakeOffScreen() {
  showing_.reset();
  pressOnClose_ = false;
  if (engine::AudioDevice* audio = engine::CurrentServices().audio) audio->SetMuted(wasMuted_);
}

bool HouseAdStage::CloseFullScreen() {
  if (!showing_) return false;
  // This reference keeps the ad alive after TakeOffScreen drops the stage's. The screen is cleared
  // before the handlers run, so a handler can show the next ad straight away.
  std::shared_ptr<HouseFullScreenAd> ad = showing_;
  TakeOffScreen();
  nlohmann::json which{{"format", FullScreenFormatName(ad->format)}, {"unit", ad->unitId}};
  // Copies: a handler may destroy the ad, and with it the handlers.
  if (auto onReward = ad->onReward) {
    Reward reward{"reward", 1};
    record.Add(AdRecord::kSdk, "reward", which);
    onReward(reward);
  }
  record.Add(AdRecord::kSdk, "closed", which);
  if (auto closed = ad->closedHandler) closed();
  return true;
}

void HouseAdStage::Dismiss(const HouseFullScreenAd& ad) {
  if (showing_.get() == &ad) TakeOffScreen();
}

void HouseAdStage::AdvanceFullScreen(float step, const engine::Input& input, const engine::CameraView& view) {
  if (!showing_) return;
  showingFor_ += step;
  // A tap closes the ad when it both began and ended on the button, as a button is pressed; the
  // press never reaches the game, so the tap cannot fall through to what lies under the ad.
  house_layout::CloseButton button = house_layout::CloseButtonOf(view);
  // A press made before the button is visible does not count, even if it is released later: down
  // at 2.9 s and up at 3.1 s does nothing with a delay of 3.
  if (input.PointerPressedThisFrame()) pressOnClose_ = CloseButtonVisible() && button.Hits(input.PointerPixel());
  if (input.PointerReleasedThisFrame()) {
    bool tapped = pressOnClose_ && button.Hits(input.PointerPixel());
    pressOnClose_ = false;
    if (tapped) {
      CloseFullScreen();
      // The closed handler may have put up another ad, so the rest of this step must not run on
      // it.
      return;
    }
  }
  if (settings.autoCloseAfter > 0 && showingFor_ + kTimerSlack >= settings.autoCloseAfter) CloseFullScreen();
}

}  // namespace sdk
