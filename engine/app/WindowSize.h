#pragma once
#include <cstdint>
#include <optional>

namespace engine {

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The size a window opens at: the size the player left it at when there is one (made smaller to
// fit), otherwise the largest 3:2 that fits the usable area of the display, at most 1350 x 900.
WindowSize OpeningWindowSize(WindowSize usable, std::optional<WindowSize> remembered);

// A size as one stored number (width << 16 | height) and back; nothing for a number that is not one.
int32_t PackWindowSize(WindowSize size);
std::optional<WindowSize> UnpackWindowSize(int32_t packed);

}  // namespace engine
