#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

// A bar whose value runs from minValue to maxValue; `fill` is stretched from the left across
// the slider's width to show it. A value outside the range is held at its ends.
class Slider : public ComponentOf<Slider, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Slider";

  float minValue = 0;
  float maxValue = 1;
  GameObject* fill = nullptr;  // an element with a UiRect anchored at the left
  float fillPadding = 0;       // reference units kept free at both ends

  float value = 0;

  float Value() const { return value; }
  // Holds the value in range and shows it at once.
  void SetValue(float newValue);
  float NormalizedValue() const;

  void Start() override { SetValue(value); }
  void Update() override { SetValue(value); }
};

}  // namespace engine
