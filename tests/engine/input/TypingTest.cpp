#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"

namespace engine {
namespace {

// What a physical keyboard's characters become: only what the on-screen keys can type, letters as
// capitals, and nothing left over in the next frame.
TEST(Typing, KeepsWhatTheOnScreenKeysTypeAsCapitals) {
  struct Case {
    std::string typed;
    std::string seen;
  } cases[] = {
      {"jake", "JAKE"}, {"Emma", "EMMA"}, {"7/3/1995", "7/3/1995"}, {"a b", "A B"}, {"%-.\n\t", ""},
  };
  for (const Case& c : cases) {
    Input input;
    input.BeginFrame();
    for (char ch : c.typed) input.CharacterTyped(ch);
    EXPECT_EQ(input.TypedThisFrame(), c.seen) << c.typed;
    input.BeginFrame();
    EXPECT_EQ(input.TypedThisFrame(), "") << "typed again a frame later: " << c.typed;
  }
}

}  // namespace
}  // namespace engine
