// The size reader sees the head of every SVG in the assets; any input must give a size within
// the limits or nothing, never an exception or a stack overflow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/PictureSize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (auto found : {engine::SvgSize(text), engine::PngSize(text)}) {
    if (!found) continue;
    bool within = found->width > 0 && found->height > 0 && found->width <= engine::kLargestPictureSide &&
                  found->height <= engine::kLargestPictureSide;
    if (!within) std::abort();
  }
  return 0;
}
