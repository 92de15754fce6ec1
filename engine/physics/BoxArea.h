#pragma once
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// A box on an object: the area a press hits, and, as a trigger, the area whose overlap with
// another box area is told to both objects' behaviours once when it begins.
class BoxArea final : public ComponentOf<BoxArea> {
 public:
  static constexpr std::string_view kTypeName = "BoxArea";

  Vec2 size{1, 1};  // local units, scaled with the object
  Vec2 offset;
  bool isTrigger = false;
  bool enabled = true;

  Bounds WorldBounds() const;
  bool IsLive() const;
};

}  // namespace engine
