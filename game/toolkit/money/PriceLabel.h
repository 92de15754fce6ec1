#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The dearest anything may be: far beyond what a child earns, far from where a balance or a sum
// of prices would overflow.
inline constexpr int32_t kDearestPrice = 100000;

// A price as its label shows it (a cafeteria dish's "P" + dish, a decoration's "Amount" + item):
// a whole number of coins from 0 to kDearestPrice and nothing else.
std::optional<int32_t> ReadPrice(std::string_view words);

}  // namespace game
