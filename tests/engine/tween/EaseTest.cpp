/*
 * Checks the easing curves against formulas written out independently in double precision. A table
 * pairs each integer code with its name, formula, end value and the sides on which the curve
 * leaves the range 0 to 1, and the parameterized tests run once per row, casting the code to an
 * Ease. End points are compared exactly with fixed values, while the formulas are only asked at
 * times strictly inside the motion. Two plain tests then cover codes outside the table and the
 * step from progress to a value.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace engine {
namespace {

// The classic closed forms, in double and in their textbook shape, so a slip in the
// engine's float code (or in how it shares one curve between in, out and in-out) shows.
constexpr double kPi = std::numbers::pi;
// Sets how far the Back curves swing out. easeInBack is t * t * ((kS + 1) * t - kS), which stays
// below 0 until t = kS / (kS + 1), about 0.63.
constexpr double kS = 1.70158;

// Four parabolas of equal steepness, joined where they touch 1. As 7.5625 is 2.75 squared, the
// first reaches 1 at t = 1 / 2.75; the second is 0.5 / 2.75 wide on each side of its centre, so it
// meets its neighbours at 0.25 + 0.75 = 1.
double BounceOut(double t) {
  const auto arc = [](double u, double centre, double floor) { return 7.5625 * (u - centre) * (u - centre) + floor; };
  if (t < 1 / 2.75) return arc(t, 0, 0);
  if (t < 2 / 2.75) return arc(t, 1.5 / 2.75, 0.75);
  if (t < 2.5 / 2.75) return arc(t, 2.25 / 2.75, 0.9375);
  return arc(t, 2.625 / 2.75, 0.984375);
}
// Mirrors BounceOut in both time and value, so the small bounces come first: at t = 0 it is 1 -
// BounceOut(1) = 0.
double BounceIn(double t) { return 1 - BounceOut(1 - t); }

// p is the period of the sine. The quarter-period shift s puts the sine at -1 when t = 1, so the
// curve ends on 1 there, but at t = 0 a small remainder of the order of 2^-11 is left.
double ElasticIn(double t, double p) {
  const double s = p / 4;
  return -(std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / p));
}

struct Curve {
  int code;
  const char* name;
  double (*formula)(double);
  double end;  // progress at t = 1
  // Measured against 1 and not against end: punch finishes on 0 and peaks below 1, so it is false
  // there.
  bool overshootsAbove;
  bool overshootsBelow;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Curve;
// failures then show the curve's name instead of its bytes.
void PrintTo(const Curve& curve, std::ostream* out) { *out << curve.name; }

// clang-format off
const Curve kCurves[] = {
    {0, "easeInQuad", [](double t) { return t * t; }, 1, false, false},
    {1, "easeOutQuad", [](double t) { return -t * (t - 2); }, 1, false, false},
    {2, "easeInOutQuad", [](double t) { t *= 2; return t < 1 ? 0.5 * t * t : -0.5 * ((t - 1) * (t - 3) - 1); }, 1, false, false},
    {3, "easeInCubic", [](double t) { return t * t * t; }, 1, false, false},
    {4, "easeOutCubic", [](double t) { t -= 1; return t * t * t + 1; }, 1, false, false},
    {5, "easeInOutCubic", [](double t) { t *= 2; if (t < 1) return 0.5 * t * t * t; t -= 2; return 0.5 * (t * t * t + 2); }, 1, false, false},
    {6, "easeInQuart", [](double t) { return t * t * t * t; }, 1, false, false},
    {7, "easeOutQuart", [](double t) { t -= 1; return -(t * t * t * t - 1); }, 1, false, false},
    {8, "easeInOutQuart", [](double t) { t *= 2; if (t < 1) return 0.5 * t * t * t * t; t -= 2; return -0.5 * (t * t * t * t - 2); }, 1, false, false},
    {9, "easeInQuint", [](double t) { return t * t * t * t * t; }, 1, false, false},
    {10, "easeOutQuint", [](double t) { t -= 1; return t * t * t * t * t + 1; }, 1, false, false},
    {11, "easeInOutQuint", [](double t) { t *= 2; if (t < 1) return 0.5 * t * t * t * t * t; t -= 2; return 0.5 * (t * t * t * t * t + 2); }, 1, false, false},
    {12, "easeInSine", [](double t) { return -std::cos(t * kPi / 2) + 1; }, 1, false, false},
    {13, "easeOutSine", [](double t) { return std::sin(t * kPi / 2); }, 1, false, false},
    {14, "easeInOutSine", [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }, 1, false, false},
    {15, "easeInExpo", [](double t) { return std::pow(2, 10 * (t - 1)); }, 1, false, false},
    {16, "easeOutExpo", [](double t) { return -std::pow(2, -10 * t) + 1; }, 1, false, false},
    {17, "easeInOutExpo", [](double t) { t *= 2; if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1)); t -= 1; return 0.5 * (-std::pow(2, -10 * t) + 2); }, 1, false, false},
    {18, "easeInCirc", [](double t) { return -(std::sqrt(1 - t * t) - 1); }, 1, false, false},
    {19, "easeOutCirc", [](double t) { t -= 1; return std::sqrt(1 - t * t); }, 1, false, false},
    {20, "easeInOutCirc", [](double t) { t *= 2; if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1); t -= 2; return 0.5 * (std::sqrt(1 - t * t) + 1); }, 1, false, false},
    {21, "linear", [](double t) { return t; }, 1, false, false},
    {22, "spring", [](double t) { return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t)); }, 1, true, false},
    {23, "easeInBounce", BounceIn, 1, false, false},
    {24, "easeOutBounce", BounceOut, 1, false, false},
    {25, "easeInOutBounce", [](double t) { return t < 0.5 ? BounceIn(2 * t) * 0.5 : BounceOut(2 * t - 1) * 0.5 + 0.5; }, 1, false, false},
    {26, "easeInBack", [](double t) { return t * t * ((kS + 1) * t - kS); }, 1, false, true},
    {27, "easeOutBack", [](double t) { t -= 1; return t * t * ((kS + 1) * t + kS) + 1; }, 1, true, false},
    {28, "easeInOutBack", [](double t) { const double s = kS * 1.525; t *= 2; if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s)); t -= 2; return 0.5 * (t * t * ((s + 1) * t + s) + 2); }, 1, true, true},
    {29, "easeInElastic", [](double t) { return ElasticIn(t, 0.3); }, 1, false, true},
    {30, "easeOutElastic", [](double t) { return std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * kPi / 0.3) + 1; }, 1, true, false},
    {31, "easeInOutElastic", [](double t) { t *= 2; if (t < 1) return 0.5 * ElasticIn(t, 0.45); t -= 1; return std::pow(2, -10 * t) * std::sin((t - 0.1125) * 2 * kPi / 0.45) * 0.5 + 1; }, 1, true, true},
    {32, "punch", [](double t) { return std::pow(2, -10 * t) * std::sin(t * 2 * kPi / 0.3); }, 0, false, true},
};
// clang-format on

class EaseCurveTest : public testing::TestWithParam<Curve> {
 protected:
  // An unchecked cast; CodeNamesTheCurve is what ties it to EaseFromCode.
  Ease ease() const { return static_cast<Ease>(GetParam().code); }
};

// Scene files store the code, logs print the name: a reordered enumerator breaks both.
TEST_P(EaseCurveTest, CodeNamesTheCurve) {
  ASSERT_EQ(EaseFromCode(GetParam().code), ease());
  EXPECT_EQ(EaseName(ease()), GetParam().name);
}

// The end points cannot be left to the formulas: easeInExpo gives 2^-10 at t = 0 and easeOutExpo
// gives 1 - 2^-10 at t = 1. Times outside 0 to 1 must give the same values as the nearer end.
TEST_P(EaseCurveTest, StartsAndLandsExactlyAlsoWhenTimeOverruns) {
  const auto end = static_cast<float>(GetParam().end);
  EXPECT_EQ(EaseProgress(ease(), 0.0f), 0.0f);
  EXPECT_EQ(EaseProgress(ease(), 1.0f), end);
  EXPECT_EQ(EaseProgress(ease(), -0.5f), 0.0f);
  EXPECT_EQ(EaseProgress(ease(), 1.5f), end);
}

TEST_P(EaseCurveTest, FollowsTheClosedFormula) {
  // 0.5 is the seam where the in-out curves switch halves; the other samples lie on both sides of
  // it.
  for (const double t : {0.1, 0.25, 0.5, 0.75, 0.95}) {
    EXPECT_NEAR(EaseProgress(ease(), static_cast<float>(t)), GetParam().formula(t), 1e-5) << "t = " << t;
  }
}

// Both directions count: a flagged curve has to leave the range, and an unflagged one may not pass
// 0 or 1 even by a rounding error.
TEST_P(EaseCurveTest, OvershootsOnlyWhereTheCurveDoes) {
  constexpr int kSteps = 1000;
  float highest = 0.0f;
  float lowest = 0.0f;
  // The bound is inclusive so that the last sample is exactly 1000 / 1000 = 1.
  for (int i = 0; i <= kSteps; ++i) {
    const float progress = EaseProgress(ease(), static_cast<float>(i) / kSteps);
    highest = std::max(highest, progress);
    lowest = std::min(lowest, progress);
  }
  EXPECT_EQ(highest > 1.0f, GetParam().overshootsAbove) << "highest " << highest;
  EXPECT_EQ(lowest < 0.0f, GetParam().overshootsBelow) << "lowest " << lowest;
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EaseCurveTest, testing::ValuesIn(kCurves),
                         [](const testing::TestParamInfo<Curve>& info) { return std::string(info.param.name); });

TEST(EaseTest, CodesOutsideTheTableAreRejected) {
  EXPECT_EQ(EaseFromCode(-1), std::nullopt);
  // kEaseCount is the first code past the last curve, so this guards against an off-by-one in the
  // range check.
  EXPECT_EQ(EaseFromCode(kEaseCount), std::nullopt);
}

TEST(EaseTest, ValueRunsFromStartToTargetAlongTheCurve) {
  // InQuad is 0.25 at half time, and 4 + (-4 - 4) * 0.25 = 2.
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 4.0f, -4.0f, 0.5f), 2.0f);
  EXPECT_EQ(EaseValue(Ease::OutBack, 3.0f, 7.0f, 1.0f), 7.0f);
  // Punch ends with progress 0, so its value returns to the start instead of reaching the target.
  EXPECT_EQ(EaseValue(Ease::Punch, 3.0f, 7.0f, 1.0f), 3.0f);
}

}  // namespace
}  // namespace engine
