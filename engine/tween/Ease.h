#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The int values are stored in scene files and passed by game code: never reorder.
enum class Ease : int {
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  Linear,
  Spring,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  Punch,
};

inline constexpr int kEaseCount = 33;
static_assert(static_cast<int>(Ease::Punch) + 1 == kEaseCount);

// Progress along the curve for t in [0, 1] (clamped): 0 at the start, 1 at the end,
// except Punch, which kicks away and settles back to 0.
float EaseProgress(Ease ease, float t);

float EaseValue(Ease ease, float from, float to, float t);

// Nothing for codes outside the table; the caller chooses its fallback.
std::optional<Ease> EaseFromCode(int code);

// The curve's name as scene data spells it ("easeInQuad"), for logs and dumps.
std::string_view EaseName(Ease ease);

}  // namespace engine
