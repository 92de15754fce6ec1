#include "engine/app/WindowSize.h"

#include <algorithm>

namespace engine {

namespace {
constexpr WindowSize kLargest{1350, 900};
constexpr int kSmallestSide = 240;  // below this the game cannot be played; such a number is not a size
constexpr int kLargestSide = 0x7FFF;
}  // namespace

WindowSize OpeningWindowSize(WindowSize usable, std::optional<WindowSize> remembered) {
  if (usable.width <= 0 || usable.height <= 0) return remembered.value_or(kLargest);
  if (remembered) return {std::min(remembered->width, usable.width), std::min(remembered->height, usable.height)};
  // The letterbox keeps 3:2 anyway; a window of that shape has no bars.
  int height = std::min({kLargest.height, usable.height, usable.width * 2 / 3});
  return {height * 3 / 2, height};
}

int32_t PackWindowSize(WindowSize size) {
  return static_cast<int32_t>(size.width) << 16 | static_cast<int32_t>(size.height);
}

std::optional<WindowSize> UnpackWindowSize(int32_t packed) {
  WindowSize size{packed >> 16 & 0x7FFF, packed & 0xFFFF};
  auto plausible = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  if (packed <= 0 || !plausible(size.width) || !plausible(size.height)) return std::nullopt;
  return size;
}

}  // namespace engine
