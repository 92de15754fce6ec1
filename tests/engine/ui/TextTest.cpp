#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/ui/Text.h"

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

}  // namespace
}  // namespace engine
