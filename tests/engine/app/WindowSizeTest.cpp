/*
 * Checks the size a window opens at, worked out from the usable screen and a remembered size, and
 * the packing of a size into one integer.
 */
#include <gtest/gtest.h>

#include "engine/app/WindowSize.h"

namespace engine {
namespace {

TEST(WindowSizeTest, OpensWholeOnTheScreenAtTheGamesShape) {
  struct Case {
    const char* name;
    WindowSize usable;
    std::optional<WindowSize> remembered;
    WindowSize opens;
  };
  // With nothing remembered, 1350 by 900 shrinks at 3:2: a width of 1000 allows 666 whole rows,
  // and so 999 columns.
  const Case cases[] = {
      {"a wide short laptop screen", {1300, 600}, {}, {900, 600}},
      {"a large screen: no bigger than the art", {2560, 1400}, {}, {1350, 900}},
      {"a narrow screen is limited by its width", {1000, 1200}, {}, {999, 666}},
      {"a size the player chose", {1920, 1040}, WindowSize{800, 700}, {800, 700}},
      {"a chosen size from a bigger screen is cut to fit", {1300, 600}, WindowSize{1600, 1000}, {1300, 600}},
      {"no display information: the chosen size or the art's", {0, 0}, {}, {1350, 900}},
  };
  for (const Case& c : cases) EXPECT_EQ(OpeningWindowSize(c.usable, c.remembered), c.opens) << c.name;
}

TEST(WindowSizeTest, AStoredSizeReadsBackAndJunkIsNoSize) {
  EXPECT_EQ(UnpackWindowSize(PackWindowSize({1024, 683})), (WindowSize{1024, 683}));
  // The last two pack real sizes with one side too small.
  for (int32_t junk : {0, -1, 5, PackWindowSize({100, 683}), PackWindowSize({1024, 10})})
    EXPECT_FALSE(UnpackWindowSize(junk)) << junk;
}

}  // namespace
}  // namespace engine
