/*
 * Turns canvas units into output pixels, from the canvas down. Placing an object climbs its
 * parents until one carries a Canvas, whose placement comes from the view, then applies one child
 * step per level on the way back. Each step multiplies the parent's matrix by the element's own,
 * and the resulting matrix and rectangle answer the size, angle and hit questions.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

PixelRect UiPlacement::PixelBounds() const {
  // A turned element is not upright on screen and the y flip swaps top and bottom, so four corners
  // are mapped and their extremes taken.
  Vec2 corners[4] = {toPixels.Apply(min), toPixels.Apply({max.x, min.y}), toPixels.Apply(max), toPixels.Apply({min.x, max.y})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 UiPlacement::PixelCenter() const { return toPixels.Apply({(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}); }

float UiPlacement::AngleDegrees() const { return std::atan2(toPixels.b, toPixels.a) / kDegToRad; }

float UiPlacement::PixelScale() const { return std::sqrt(toPixels.a * toPixels.a + toPixels.b * toPixels.b); }

bool UiPlacement::ContainsPixel(Vec2 pixel) const {
  // Taken back into the element's own units, the rectangle is upright even when the element is
  // turned. Edges count as inside.
  Vec2 local = toPixels.Inverse().Apply(pixel);
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

std::optional<UiPlacement> PlaceOnCanvas(const GameObject& object, const CameraView& view) {
  if (const Canvas* canvas = object.GetComponent<Canvas>()) {
    // A resolution set to nothing at run time must not scale the canvas to infinity.
    float s = view.viewport.h / std::max(canvas->referenceResolution.y, 1.0f);
    // Canvas units: origin bottom left, y up; output pixels: y down.
    Affine2 toPixels{s, 0, 0, -s, view.viewport.x, view.viewport.y + view.viewport.h};
    // Only the height sets the scale: a viewport 1080 high over a reference height of 540 gives 2,
    // with canvas y 540 on the top edge.
    return UiPlacement{toPixels, {0, 0}, canvas->referenceResolution, canvas};
  }
  if (!object.Parent()) return std::nullopt;
  std::optional<UiPlacement> parent = PlaceOnCanvas(*object.Parent(), view);
  if (!parent) return std::nullopt;
  return PlaceChild(object, *parent);
}

UiPlacement PlaceChild(const GameObject& o, const UiPlacement& parent) {
  const Transform& t = o.transform;
  Vec2 origin{0, 0}, min = parent.min, max = parent.max;
  if (const UiRect* r = o.GetComponent<UiRect>()) {
    origin = {parent.min.x + r->anchor.x * (parent.max.x - parent.min.x),
              parent.min.y + r->anchor.y * (parent.max.y - parent.min.y)};
    // The pivot becomes zero: size 100 by 40 with pivot (0.5, 0) gives min (-50, 0) and max (50,
    // 40).
    min = {-r->pivot.x * r->size.x, -r->pivot.y * r->size.y};
    max = {(1 - r->pivot.x) * r->size.x, (1 - r->pivot.y) * r->size.y};
  }
  float angle = t.localEulerAngles.z * kDegToRad;
  float cs = std::cos(angle), sn = std::sin(angle);
  Affine2 local{cs * t.localScale.x, sn * t.localScale.x, -sn * t.localScale.y, cs * t.localScale.y,
                origin.x + t.localPosition.x, origin.y + t.localPosition.y};
  return {parent.toPixels * local, min, max, parent.canvas};
}

}  // namespace engine
