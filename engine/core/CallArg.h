#pragma once
#include <string>
#include <variant>

namespace engine {

// The argument of a call by method name: none, an int, a float or a string (scene data decides).
using CallArg = std::variant<std::monostate, int, float, std::string>;

int CallArgAsInt(const CallArg& arg);
float CallArgAsFloat(const CallArg& arg);
std::string CallArgAsString(const CallArg& arg);

}  // namespace engine
