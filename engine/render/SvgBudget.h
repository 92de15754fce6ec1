#pragma once
#include <string>
#include <string_view>

namespace engine {

// The rasteriser's time grows with a drawing's elements and its memory with its text: our art
// has some ninety elements in under 8 KB, so these leave it ten times the room and still draw a
// hostile file in seconds, not minutes.
inline constexpr size_t kLargestSvg = 256 * 1024;
inline constexpr size_t kMostSvgElements = 1000;

// Why the document is refused before it is rasterised; empty when it is within the budget.
std::string SvgOverBudget(std::string_view document);

}  // namespace engine
