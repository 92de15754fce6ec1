#pragma once

namespace game {

// The customer's patience bar, "Bar" under its frame: full when the customer arrives, it shrinks
// towards its foot while the customer waits.
inline constexpr float kPatienceBarWidth = 0.17f;
inline constexpr float kFullPatienceBar = 2.1f;

}  // namespace game
