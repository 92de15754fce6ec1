#pragma once

namespace game {

// The visibility last asked for a banner.
enum class BannerStatus : int { Show = 0, Hide = 1 };

}  // namespace game
