#pragma once

namespace game {

// The banner's size: the network's standard strip, or the smart strip as wide as the screen.
enum class AdSizes : int { Banner = 0, SmartBanner = 1 };

}  // namespace game
