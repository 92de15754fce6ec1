#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// A dish's price as its label "P" + dish shows it: a whole number and nothing else.
std::optional<int32_t> ReadPrice(std::string_view words);

}  // namespace game
