/*
 * Clamps the value and resizes the fill bar to match, which needs a UiRect on both objects.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Slider::SetValue(float newValue) {
  value = std::clamp(newValue, minValue, maxValue);
  const UiRect* own = gameObject().GetComponent<UiRect>();
  UiRect* bar = fill ? fill->GetComponent<UiRect>() : nullptr;
  // With a width of 200, a padding of 10 and a value halfway, the bar is 180 * 0.5 = 90 wide;
  // padding wider than the slider gives 0.
  if (own && bar) bar->size.x = std::max(0.0f, own->size.x - 2 * fillPadding) * NormalizedValue();
}

float Slider::NormalizedValue() const {
  // An empty range counts as 0 instead of dividing by zero.
  return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

}  // namespace engine
