#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The guide arrow's bob: from where the arrow stands when the effect starts, 0.2 units and back
// every second, for ever. It begins in Start, so an arrow switched on later bobs from then; the
// motion belongs to the object (it pauses while the object is off), and whoever moves the arrow
// stops its motions first (PlaceGuideArrow).

// Bobs down, pointing at what lies below.
class DownArrowEffect : public engine::ComponentOf<DownArrowEffect, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "DownArrowEffect";
  void Start() override;
};

// Bobs to the right, pointing sideways.
class LeftArrowEffect : public engine::ComponentOf<LeftArrowEffect, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "LeftArrowEffect";
  void Start() override;
};

// Bobs the way it points on a canvas, where a step is a reference pixel: the level grid's arrow.
class CanvasArrowEffect : public engine::ComponentOf<CanvasArrowEffect, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "CanvasArrowEffect";
  void Start() override;
};

}  // namespace game
