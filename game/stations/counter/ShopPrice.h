#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The dearest a decoration may be: far beyond what a child can earn, far from where the balance
// would overflow.
inline constexpr int32_t kDearestDecoration = 100000;

// A decoration's price as its button shows it: a whole number of coins from 0 to
// kDearestDecoration; none for anything else.
std::optional<int32_t> ReadPrice(std::string_view shown);

}  // namespace game
