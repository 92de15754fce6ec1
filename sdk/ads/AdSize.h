#pragma once
#include <string_view>

namespace sdk {

// The banner formats the network serves: the standard strip, the strip that spans the screen's
// width, and the larger medium rectangle.
enum class AdSize { Banner, SmartBanner, MediumRectangle };

constexpr std::string_view AdSizeName(AdSize size) {
  switch (size) {
    case AdSize::Banner:
      return "banner";
    case AdSize::SmartBanner:
      return "smartBanner";
    case AdSize::MediumRectangle:
      return "mediumRectangle";
  }
  return "banner";
}

}  // namespace sdk
