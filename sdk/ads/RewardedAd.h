#pragma once
#include <functional>
#include <string>

namespace sdk {

// What watching a rewarded ad earns, as the ad unit is configured.
struct Reward {
  std::string type;
  int amount = 0;
};

// A loaded full-screen ad that rewards the player for watching it; each one is shown at most once.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual bool CanShow() const = 0;
  // `onReward` is called when the ad has been watched, before the closed handler. Throws
  // std::logic_error when CanShow() is false.
  virtual void Show(std::function<void(const Reward&)> onReward) = 0;
  virtual void SetClosedHandler(std::function<void()> handler) = 0;
  virtual void Destroy() = 0;
};

}  // namespace sdk
