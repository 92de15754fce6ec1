#pragma once
#include <functional>

#include "sdk/ads/AdRequest.h"

namespace sdk {

// A banner slot on the screen. It shows itself once loaded unless it has been hidden.
class BannerView {
 public:
  virtual ~BannerView() = default;

  // Called on the main thread each time an ad has been loaded into the view.
  virtual void SetLoadedHandler(std::function<void()> handler) = 0;
  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Takes the banner off the screen for good; the view does nothing afterwards.
  virtual void Destroy() = 0;
};

}  // namespace sdk
