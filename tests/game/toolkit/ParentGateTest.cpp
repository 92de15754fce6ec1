/*
 * Drives the grown-ups' check in front of links that leave the game, from the main menu's privacy
 * panel and from the rating prompt. Tests open the gate, hold or dismiss it through the harness,
 * and then compare the platform's list of opened links with what should have left the game. A link
 * counts as refused only while that list stays empty, so most checks pair it with whether the gate
 * is still showing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "sdk/rating/HouseRatePrompt.h"
#include "tests/game/shell/MenuTest.h"

namespace {

using menutest::MenuTest;

constexpr const char* kPolicy = "https://busyoffice.example.org/privacy-policy";

// The grown-ups' check before a link out, met on the main menu's privacy panel.
class ParentGateTest : public MenuTest {
 protected:
  // A failed ASSERT ends only this helper, not the test that called it.
  void AskForThePolicy() {
    ReadyMenu();
    harness->TapObject("PrivacyBtn");
    ASSERT_TRUE(harness->TapObject("PrivacyLinkBtn"));
  }
  const std::vector<std::string>& Opened() { return harness->Game().GetPlatform().OpenedLinks(); }
  bool GateOpen() const { return Shown("ParentGateShade"); }
};

TEST_F(ParentGateTest, OnlyAThreeSecondHoldOpensTheLink) {
  struct Case {
    const char* name;
    int frames;
    bool opens;
  };
  // At 60 frames a second the three-second hold is 180 frames: 177 must leave the gate open and
  // 185 must open the link.
  const Case cases[] = {
      {"a child's tap", 1, false},
      {"a press let go just too soon", 3 * 60 - 3, false},
      {"a grown-up's hold", 3 * 60 + 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AskForThePolicy();
    ASSERT_TRUE(GateOpen());
    EXPECT_TRUE(Opened().empty()) << "nothing leaves the game before the check";
    HoldGateButton(c.frames);
    EXPECT_EQ(Opened(), c.opens ? std::vector<std::string>{kPolicy} : std::vector<std::string>{});
    EXPECT_EQ(GateOpen(), !c.opens);
  }
}

TEST_F(ParentGateTest, ShortPressesDoNotAddUp) {
  AskForThePolicy();
  // Four presses of 60 frames make 240, more than the 180 one hold needs, so a gate that summed
  // presses would open here.
  for (int press = 0; press < 4; ++press) HoldGateButton(60);
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(Object("GateDot1").GetComponent<engine::Image>()->sprite->ResourcePath(), "ParentGate/DotOff");
}

TEST_F(ParentGateTest, TheCrossAndTheBackKeyCloseItAndOpenNothing) {
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "the back key" : "the cross");
    AskForThePolicy();
    const auto before = Settings().Entries();
    if (byBackKey)
      harness->KeyBack();
    else
      ASSERT_TRUE(harness->TapObject("GateCancelBtn"));
    // Waiting longer than a whole hold shows that closing the gate also ended it, with no link
    // opening late.
    harness->Seconds(4);
    EXPECT_FALSE(GateOpen());
    EXPECT_TRUE(Shown("PrivacyPanel")) << "back on the panel the link was asked from";
    EXPECT_FALSE(Shown("ExitPopBg")) << "the back key that closed the check opens no other dialog";
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Settings().Entries(), before);
  }
}

TEST_F(ParentGateTest, TheRatingPromptsStoreLinkWaitsForTheCheckToo) {
  ReadyMenu();
  engine::Runtime& game = harness->Game();
  // Due after one launch and no events, so the first ShowIfDue below already asks.
  sdk::HouseRatePrompt prompt({1, 0, "market://details?id=com.busyoffice.game"}, game.GetSettings(), game.GetPlatform(),
                              game.GetOverlays());
  prompt.ShowIfDue();
  ASSERT_TRUE(prompt.DialogShowing());
  const engine::CameraView view = game.GetRenderer()->MainView();
  const engine::PixelRect& rate = sdk::RatePromptLayoutOf(view).rateButton;
  harness->Tap(view.PixelToWorld({rate.x + rate.w * 0.5f, rate.y + rate.h * 0.5f}));
  harness->Frames(1);
  ASSERT_TRUE(GateOpen());
  EXPECT_TRUE(Opened().empty());
  PassParentGate();
  EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=com.busyoffice.game"});
}

}  // namespace
