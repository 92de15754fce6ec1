#pragma once
#include "engine/core/Color.h"

namespace sdk::overlay_palette {

// The stand-ins' dialogs share the game's warm palette, so they read as part of the house.
inline constexpr engine::Color kInk{0.17f, 0.23f, 0.40f, 1};
inline constexpr engine::Color kSoftInk{0.36f, 0.43f, 0.62f, 1};
inline constexpr engine::Color kPaper{1.0f, 0.97f, 0.91f, 1};
inline constexpr engine::Color kSun{1.0f, 0.79f, 0.24f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace sdk::overlay_palette
