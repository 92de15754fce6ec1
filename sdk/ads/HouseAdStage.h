#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/AdPosition.h"
#include "sdk/ads/AdRecord.h"
#include "sdk/ads/AdSize.h"
#include "sdk/ads/HouseAdSettings.h"
#include "sdk/ads/RewardedAd.h"

namespace engine {
class Input;
struct CameraView;
}  // namespace engine

namespace sdk {

// A banner as the house network keeps it.
struct HouseBanner {
  std::string unitId;
  AdSize size = AdSize::Banner;
  AdPosition position = AdPosition::Top;
  bool loaded = false;
  bool visible = true;  // a loaded banner shows unless it has been hidden
  bool destroyed = false;
  std::function<void()> loadedHandler;

  bool OnScreen() const { return loaded && visible && !destroyed; }
};

enum class FullScreenFormat { Interstitial, Rewarded };

constexpr std::string_view FullScreenFormatName(FullScreenFormat format) {
  return format == FullScreenFormat::Rewarded ? "rewarded" : "interstitial";
}

// A loaded interstitial or rewarded ad.
struct HouseFullScreenAd {
  FullScreenFormat format = FullScreenFormat::Interstitial;
  std::string unitId;
  bool shown = false;
  bool destroyed = false;
  std::function<void()> closedHandler;
  std::function<void(const Reward&)> onReward;
};

// Everything the house network has going on: its timers, the banners it draws, the full-screen ad
// it shows, consent and the record. It advances with the real frame step, also while a full-screen
// ad holds the game, and delivers every answer from its tick, never from inside a call.
class HouseAdStage {
 public:
  using Answer = std::function<void(std::optional<std::string> error)>;

  HouseAdStage() = default;
  HouseAdStage(const HouseAdStage&) = delete;
  ~HouseAdStage();

  HouseAdSettings settings;
  AdRecord record;
  bool initialized = false;
  bool consentGiven = false;
  std::optional<std::string> consentError;

  void Tick(float realStep, const engine::Input& input, const engine::CameraView& view);

  // Runs at the start of the next tick.
  void RunNextTick(std::function<void()> action);
  // Answers after the latency: an error when the network is unreachable then, or `injectedError`
  // when the given failure switch is on then.
  void AnswerLater(bool HouseAdSettings::*failSwitch, std::string injectedError, Answer answer);

  std::shared_ptr<HouseBanner> AddBanner(std::string unitId, AdSize size, AdPosition position);
  // The live banners, oldest first.
  std::vector<std::shared_ptr<HouseBanner>> Banners() const;

  bool CanShowFullScreen(const HouseFullScreenAd& ad) const;
  // Puts the ad on screen, mutes the game's sound and holds the game until it closes.
  void ShowFullScreen(std::shared_ptr<HouseFullScreenAd> ad);
  // Closes the ad on screen as if it had been watched: a rewarded ad pays its reward, then the
  // closed handler runs. False when nothing is showing.
  bool CloseFullScreen();
  // Takes the ad off screen without any handler (its owner destroyed it).
  void Dismiss(const HouseFullScreenAd& ad);
  const HouseFullScreenAd* Showing() const { return showing_.get(); }
  float ShowingFor() const { return showingFor_; }
  bool CloseButtonVisible() const { return showing_ && showingFor_ >= settings.closeButtonDelay; }

 private:
  struct Timer {
    float remaining;
    std::function<void()> fire;
  };
  void RunQueued();
  void AdvanceTimers(float step);
  void AdvanceFullScreen(float step, const engine::Input& input, const engine::CameraView& view);
  void TakeOffScreen();

  std::vector<std::function<void()>> nextTick_;
  std::vector<Timer> timers_;
  std::vector<std::weak_ptr<HouseBanner>> banners_;
  std::shared_ptr<HouseFullScreenAd> showing_;
  float showingFor_ = 0;
  bool wasMuted_ = false;
  bool pressOnClose_ = false;
};

}  // namespace sdk
