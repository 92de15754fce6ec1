#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One of the ten paper forms: the widgets filled in when it opens, and the widgets the player
// types, in typing order.
struct FormPaper {
  std::vector<std::string_view> shows;
  std::vector<std::string_view> fields;
};

constexpr int kFormCount = 10;

// Form 1 to 10; null for any other number.
const FormPaper* FormNumbered(int form);

// The typewriter prompt that asks for a field ("Please Enter Roll Number...").
std::string PromptFor(std::string_view field);

}  // namespace game
