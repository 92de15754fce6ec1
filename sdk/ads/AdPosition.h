#pragma once
#include <string_view>

namespace sdk {

// Where a banner sits on the screen. The codes are what scene files store.
enum class AdPosition : int {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};

constexpr std::string_view AdPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return "top";
    case AdPosition::Bottom:
      return "bottom";
    case AdPosition::TopLeft:
      return "topLeft";
    case AdPosition::TopRight:
      return "topRight";
    case AdPosition::BottomLeft:
      return "bottomLeft";
    case AdPosition::BottomRight:
      return "bottomRight";
    case AdPosition::Center:
      return "center";
  }
  return "top";
}

}  // namespace sdk
