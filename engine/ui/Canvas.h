#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// The root of a screen-space user interface. Its children are laid out in reference units that
// map onto the letterboxed view, so the interface keeps its place on every window shape.
class Canvas final : public ComponentOf<Canvas> {
 public:
  static constexpr std::string_view kTypeName = "Canvas";

  Vec2 referenceResolution{1350, 900};
  int sortingOrder = 0;  // canvases draw over the world, higher ones over lower ones
};

}  // namespace engine
