#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Each family is written once as its "in" curve; "out" is that curve played backwards
// and upside down, "in-out" is the in curve on the first half and the out curve on the second.
template <typename In>
float Out(float t, In in) {
  return 1.0f - in(1.0f - t);
}

template <typename In>
float InOut(float t, In in) {
  return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

template <int N>
float Power(float t) {
  float result = t;
  for (int i = 1; i < N; ++i) result *= t;
  return result;
}

float SineIn(float t) { return 1.0f - std::cos(t * 0.5f * kPi); }

float ExpoIn(float t) { return std::exp2(10.0f * (t - 1.0f)); }

float CircIn(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

struct BackIn {
  float overshoot;
  // Written as t + s(t - 1) rather than (s + 1)t - s so that t = 1 gives exactly 1.
  float operator()(float t) const { return t * t * (t + overshoot * (t - 1.0f)); }
};

struct ElasticIn {
  float period;
  // Amplitude 1, so the phase shift is a quarter period.
  float operator()(float t) const {
    const float u = t - 1.0f;
    return -std::exp2(10.0f * u) * std::sin((u - 0.25f * period) * 2.0f * kPi / period);
  }
};

float BounceOut(float t) {
  constexpr float kBounciness = 7.5625f;
  constexpr float kStep = 2.75f;
  if (t < 1.0f / kStep) return kBounciness * t * t;
  if (t < 2.0f / kStep) {
    t -= 1.5f / kStep;
    return kBounciness * t * t + 0.75f;
  }
  if (t < 2.5f / kStep) {
    t -= 2.25f / kStep;
    return kBounciness * t * t + 0.9375f;
  }
  t -= 2.625f / kStep;
  return kBounciness * t * t + 0.984375f;
}

float BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }

float Spring(float t) {
  const float rest = 1.0f - t;
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(rest, 2.2f) + t) *
         (1.0f + 1.2f * rest);
}

float Punch(float t) { return std::exp2(-10.0f * t) * std::sin(t * 2.0f * kPi / kElasticPeriod); }

// Indexed by code, so it follows the order of the enum.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "easeInQuad",    "easeOutQuad",    "easeInOutQuad",
    "easeInCubic",   "easeOutCubic",   "easeInOutCubic",
    "easeInQuart",   "easeOutQuart",   "easeInOutQuart",
    "easeInQuint",   "easeOutQuint",   "easeInOutQuint",
    "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",    "easeOutExpo",    "easeInOutExpo",
    "easeInCirc",    "easeOutCirc",    "easeInOutCirc",
    "linear",        "spring",
    "easeInBounce",  "easeOutBounce",  "easeInOutBounce",
    "easeInBack",    "easeOutBack",    "easeInOutBack",
    "easeInElastic", "easeOutElastic", "easeInOutElastic",
    "punch",
};

}  // namespace

float EaseProgress(Ease ease, float t) {
  // A finished tween lands exactly on its target (a punch exactly back on its start),
  // whatever the formula rounds to there; the negated test also sends NaN to the start.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return ease == Ease::Punch ? 0.0f : 1.0f;

  constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
  constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;
  switch (ease) {
    case Ease::InQuad: return Power<2>(t);
    case Ease::OutQuad: return Out(t, Power<2>);
    case Ease::InOutQuad: return InOut(t, Power<2>);
    case Ease::InCubic: return Power<3>(t);
    case Ease::OutCubic: return Out(t, Power<3>);
    case Ease::InOutCubic: return InOut(t, Power<3>);
    case Ease::InQuart: return Power<4>(t);
    case Ease::OutQuart: return Out(t, Power<4>);
    case Ease::InOutQuart: return InOut(t, Power<4>);
    case Ease::InQuint: return Power<5>(t);
    case Ease::OutQuint: return Out(t, Power<5>);
    case Ease::InOutQuint: return InOut(t, Power<5>);
    case Ease::InSine: return SineIn(t);
    case Ease::OutSine: return Out(t, SineIn);
    case Ease::InOutSine: return InOut(t, SineIn);
    case Ease::InExpo: return ExpoIn(t);
    case Ease::OutExpo: return Out(t, ExpoIn);
    case Ease::InOutExpo: return InOut(t, ExpoIn);
    case Ease::InCirc: return CircIn(t);
    case Ease::OutCirc: return Out(t, CircIn);
    case Ease::InOutCirc: return InOut(t, CircIn);
    case Ease::Linear: return t;
    case Ease::Spring: return Spring(t);
    case Ease::InBounce: return BounceIn(t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return InOut(t, BounceIn);
    case Ease::InBack: return BackIn{kBackOvershoot}(t);
    case Ease::OutBack: return Out(t, BackIn{kBackOvershoot});
    case Ease::InOutBack: return InOut(t, BackIn{kBackInOutOvershoot});
    case Ease::InElastic: return ElasticIn{kElasticPeriod}(t);
    case Ease::OutElastic: return Out(t, ElasticIn{kElasticPeriod});
    case Ease::InOutElastic: return InOut(t, ElasticIn{kElasticInOutPeriod});
    case Ease::Punch: return Punch(t);
  }
  return t;  // only reachable through an unchecked cast; EaseFromCode is the checked way in
}

float EaseValue(Ease ease, float from, float to, float t) {
  return from + (to - from) * EaseProgress(ease, t);
}

std::optional<Ease> EaseFromCode(int code) {
  if (code < 0 || code >= kEaseCount) return std::nullopt;
  return static_cast<Ease>(code);
}

std::string_view EaseName(Ease ease) {
  const auto code = static_cast<int>(ease);
  return code >= 0 && code < kEaseCount ? kNames[code] : "unknown";
}

}  // namespace engine
