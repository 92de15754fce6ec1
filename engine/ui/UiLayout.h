#pragma once
#include <optional>

#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/render/CameraView.h"

namespace engine {

class Canvas;
class GameObject;

// Where one element of a canvas lands on the output: `toPixels` maps the element's own units
// (origin at its pivot, y up) to output pixels; `min` and `max` are its rectangle in those units.
struct UiPlacement {
  Affine2 toPixels;
  Vec2 min;
  Vec2 max;
  const Canvas* canvas = nullptr;

  PixelRect PixelBounds() const;
  Vec2 PixelCenter() const;
  float AngleDegrees() const;  // clockwise on screen, as SDL turns
  float PixelScale() const;    // output pixels per reference unit along x
  bool ContainsPixel(Vec2 pixel) const;
};

// The placement of an object under a canvas for the given view; none when no canvas is above it.
std::optional<UiPlacement> PlaceOnCanvas(const GameObject& object, const CameraView& view);
// The placement of an element inside its parent's placement (an element without a UiRect fills it).
UiPlacement PlaceChild(const GameObject& object, const UiPlacement& parent);

}  // namespace engine
