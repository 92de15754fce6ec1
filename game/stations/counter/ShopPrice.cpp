/*
 * Turns a price's text into a number, or nothing.
 */
#include "game/stations/counter/ShopPrice.h"

#include <charconv>

namespace game {

std::optional<int32_t> ReadPrice(std::string_view shown) {
  int32_t price = 0;
  auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), price);
  // The whole text must be digits: "12x" stops at the x and is refused.
  if (error != std::errc() || end != shown.data() + shown.size()) return std::nullopt;
  if (price < 0 || price > kDearestDecoration) return std::nullopt;
  return price;
}

}  // namespace game
