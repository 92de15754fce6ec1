/*
 * Presses, drags and releases a simulated pointer around "Dial" to check that the dial turns by
 * the angle the pointer sweeps instead of jumping to the pointer's own angle. One parameterised
 * test runs on both RotateAxix and DragRotation, and a plain one checks when DragRotation calls
 * its three listener lists. The expected numbers rest on the stage's placing of the dial.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/toolkit/DragRotation.h"
#include "tests/game/toolkit/ToolkitStage.h"

namespace game {
namespace {

using engine::Vec2;

// The difference of two angles, folded into (-180, 180].
float AngleGap(float a, float b) {
  // Lets 255 and -105 count as the same direction: their difference of 360 comes out as 0.
  return std::remainder(a - b, 360.0f);
}

struct TurnCase {
  const char* behaviour;
  bool logsOnPress;  // RotateAxix writes "123" when pressed
  friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.behaviour; }
};

class DragTurnTest : public ToolkitStage, public ::testing::WithParamInterface<TurnCase> {
 protected:
  // "Dial" stands at (-3, -2), turned to 30 degrees.
  Vec2 AroundDial(Vec2 offset) { return Vec2{-3, -2} + offset; }
  float DialAngle() { return Object("Dial").transform.EulerAngles().z; }
  int Logged123() {
    int n = 0;
    for (const engine::LogLine& line : harness.Game().GetLog().Lines()) n += line.text == "123";
    return n;
  }
};

TEST_P(DragTurnTest, KeepsTheGripAndTurnsAsFarAsThePointerGoesRound) {
  Attach("Dial", GetParam().behaviour);
  harness.Frames(1);

  // The grip is 45 - 30 = 15 degrees ahead of the dial, and the drag has to keep that offset: the
  // later targets are 135 - 15 = 120 and -90 - 15 = -105.
  harness.Press(AroundDial({0.5f, 0.5f}));  // at 45 degrees, off the dial's 30
  EXPECT_NEAR(AngleGap(DialAngle(), 30), 0, 0.05f) << "jumped on the press";
  harness.Move(AroundDial({-0.5f, 0.5f}));  // the pointer goes round by 90
  EXPECT_NEAR(AngleGap(DialAngle(), 120), 0, 0.05f);
  harness.Move(AroundDial({0, -0.7f}));  // and on to -90, 135 degrees from the press
  EXPECT_NEAR(AngleGap(DialAngle(), -105), 0, 0.05f);
  harness.Release();
  harness.Frames(5);
  EXPECT_NEAR(AngleGap(DialAngle(), -105), 0, 0.05f);
  EXPECT_EQ(Logged123(), GetParam().logsOnPress ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Behaviours, DragTurnTest,
                         ::testing::Values(TurnCase{"RotateAxix", true}, TurnCase{"DragRotation", false}),
                         [](const auto& info) { return std::string(info.param.behaviour); });

// Runs without a parameter although the fixture takes one, so GetParam must not be called here.
TEST_F(DragTurnTest, DragRotationTellsItsListenersAfterEachStep) {
  auto& turn = static_cast<DragRotation&>(Attach("Dial", "DragRotation"));
  std::vector<std::string> heard;
  // baseAngle is the pointer's 45 less the dial's 30, hence "down 15".
  turn.ActionDownEvent.push_back([&] { heard.push_back("down " + std::to_string(std::lround(turn.baseAngle))); });
  // Reading the dial inside the listener shows that it has already turned when the move is
  // announced.
  turn.ActionMoveEvent.push_back([&] { heard.push_back("move " + std::to_string(std::lround(DialAngle()))); });
  turn.ActionUpEvent.push_back([&] { heard.push_back("up"); });
  harness.Frames(1);

  harness.Press(AroundDial({0.5f, 0.5f}));
  harness.Move(AroundDial({-0.5f, 0.5f}));
  harness.Release();
  EXPECT_EQ(heard, (std::vector<std::string>{"down 15", "move 120", "up"}));
}

}  // namespace
}  // namespace game
