#pragma once
#include <optional>
#include <string_view>

namespace engine {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Pictures larger than this on either side are refused: rasterising one would exhaust memory.
constexpr int kLargestPictureSide = 16384;

// The size an SVG document declares in its opening tag: width and height, else the viewBox.
// Nothing for a document without a usable size (missing, not a number, zero or too large).
std::optional<PictureSize> SvgSize(std::string_view document);
// The size in a PNG's header (its first 24 bytes), checked the same way.
std::optional<PictureSize> PngSize(std::string_view header);

}  // namespace engine
