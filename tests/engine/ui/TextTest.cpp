#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/ui/Text.h"
#include "tests/support/FramePixels.h"

namespace engine {
namespace {

// The picture of a text is the costly part of drawing it: it is made again when the words or their
// style change, never because another frame is drawn or the text fades.
TEST(TextTest, ThePictureOfTheWordsIsRenderedOnlyWhenTheyChange) {
  RegisterEngineComponents();
  Harness game;
  game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "showcase.json");
  Text& caption = *game.Find("Caption")->GetComponent<Text>();

  game.Frames(10);
  EXPECT_EQ(caption.RenderCount(), 1);
  caption.color.a = 0.5f;
  game.Frames(10);
  EXPECT_EQ(caption.RenderCount(), 1);

  ASSERT_TRUE(game.TapObject("PressBtn"));  // the button's press call sets new words
  EXPECT_EQ(caption.text, "Well done! The button works.");
  game.Frames(10);
  EXPECT_EQ(caption.RenderCount(), 2);
  caption.color = {1, 0, 0, 0.5f};
  game.Frames(10);
  EXPECT_EQ(caption.RenderCount(), 3);
}

// The columns of the frame, left to right, that hold anything red: the letters and the caret.
std::vector<int> RedColumns(Harness& game) {
  const std::vector<Uint32> pixels = test_support::FramePixels(game);
  const int w = 1350, h = static_cast<int>(pixels.size()) / w;
  std::vector<int> columns;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const Uint32 p = pixels[static_cast<size_t>(y) * w + x];
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF;
      if (r > 200 && g < 170) {
        columns.push_back(x);
        break;
      }
    }
  return columns;
}

// An entry field's caret stands right after the last letter of its centred words (once it stood
// at the field's right end, far from them), and in the middle while the field is empty.
TEST(TextTest, TheCaretFollowsTheLastLetter) {
  RegisterEngineComponents();
  Harness game;
  game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "entry-caret.json");
  Text& entry = *game.Find("Entry")->GetComponent<Text>();
  game.Frames(1);
  std::vector<int> empty = RedColumns(game);
  ASSERT_FALSE(empty.empty());
  EXPECT_NEAR(empty.front(), 675, 8) << "the caret alone, in the middle";
  EXPECT_LT(empty.back() - empty.front(), 12);
  for (const char* words : {"A", "KYLE", "SMITH JONES"}) {
    SCOPED_TRACE(words);
    entry.text = words;
    game.Frames(1);
    const std::vector<int> red = RedColumns(game);
    ASSERT_GE(red.size(), 2u);
    // The caret is the last run of red columns, the letters end just before it.
    size_t caretAt = red.size() - 1;
    while (caretAt > 0 && red[caretAt] - red[caretAt - 1] == 1) --caretAt;
    ASSERT_GT(caretAt, 0u);
    const int lettersEnd = red[caretAt - 1], caret = red[caretAt];
    EXPECT_LT(red.back() - caret, 12) << "a thin bar";
    EXPECT_LT(caret - lettersEnd, 20) << "just after the letters";
    EXPECT_NEAR((red.front() + lettersEnd) / 2.0, 675, 8) << "the words stay centred";
  }
}

}  // namespace
}  // namespace engine
