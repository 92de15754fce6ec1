#pragma once
#include <cstdint>
#include <map>
#include <vector>

namespace game {

// The lobby's hand-over to the counter desk, kept for the whole run: the level's customers in the
// order they came in, and the forms each of them carries. The lobby empties and fills it when its
// scene starts; the counter desk only reads it, so a replay serves the same customers again.
struct LobbyRoster {
  static inline std::vector<int32_t> CustomerRandNo;
  static inline std::map<int32_t, std::vector<int32_t>> AllCustomers;
};

}  // namespace game
