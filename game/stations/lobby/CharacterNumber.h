#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The character a customer template plays: the decimal digit that is the fifth character of its
// name ("Cust3" plays 3). It picks the seated picture in the lobby and at the counter desk.
inline std::optional<int32_t> CharacterNumberOf(std::string_view templateName) {
  if (templateName.size() < 5 || templateName[4] < '0' || templateName[4] > '9') return std::nullopt;
  return templateName[4] - '0';
}

}  // namespace game
