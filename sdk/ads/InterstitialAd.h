#pragma once
#include <functional>

namespace sdk {

// A loaded full-screen ad; each one is shown at most once.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  virtual bool CanShow() const = 0;
  // Throws std::logic_error when CanShow() is false.
  virtual void Show() = 0;
  // Called on the main thread when the player has closed the ad.
  virtual void SetClosedHandler(std::function<void()> handler) = 0;
  virtual void Destroy() = 0;
};

}  // namespace sdk
