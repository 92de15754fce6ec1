#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// Placement of a user-interface element inside its parent's rectangle, in reference units:
// its origin is at `anchor` (0..1 across the parent) plus the object's local position.
class UiRect : public ComponentOf<UiRect> {
 public:
  static constexpr std::string_view kTypeName = "UiRect";

  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100, 100};
};

}  // namespace engine
