/*
 * Converts a call argument to the type its receiver wants; an absent argument gives 0 or an empty
 * string.
 */
#include "engine/core/CallArg.h"

#include <charconv>

namespace engine {

int CallArgAsInt(const CallArg& arg) {
  if (auto* i = std::get_if<int>(&arg)) return *i;
  // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  if (auto* s = std::get_if<std::string>(&arg)) {
    int value = 0;
    // Reads the leading digits, so "12px" gives 12, while "abc" leaves 0.
    std::from_chars(s->data(), s->data() + s->size(), value);
    return value;
  }
  return 0;
}

float CallArgAsFloat(const CallArg& arg) {
  if (auto* f = std::get_if<float>(&arg)) return *f;
  return static_cast<float>(CallArgAsInt(arg));
}

std::string CallArgAsString(const CallArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
  // Six decimals are written: 0.5 gives "0.500000".
  if (auto* f = std::get_if<float>(&arg)) return std::to_string(*f);
  return {};
}

}  // namespace engine
