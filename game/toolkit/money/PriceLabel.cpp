/*
 * Accepts a label only when from_chars consumes it whole, so "12 ", "+5", empty text and overflow
 * give no price.
 */
#include "game/toolkit/money/PriceLabel.h"

#include <charconv>

namespace game {

std::optional<int32_t> ReadPrice(std::string_view words) {
  int32_t price = 0;
  const char* end = words.data() + words.size();
  auto [stop, error] = std::from_chars(words.data(), end, price);
  if (error != std::errc{} || stop != end || price < 0 || price > kDearestPrice) return std::nullopt;
  return price;
}

}  // namespace game
