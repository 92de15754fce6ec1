#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// The bank notes, largest first. A note's picture is entry (6 - rank) of a station's note sprites,
// so the 1 is entry 0 and the 100 entry 6.
inline constexpr std::array<int32_t, 7> kNoteValues{100, 50, 20, 10, 5, 2, 1};
constexpr size_t NoteSpriteIndex(size_t rank) {
  return kNoteValues.size() - 1 - rank;
}

// How many notes of each value, in the order of kNoteValues.
using NoteCounts = std::array<int32_t, 7>;

// As many notes of `value` as fit into `amount`; the rest stays in `amount`.
int32_t TakeNotesOf(int32_t& amount, int32_t value);
// The greedy split, largest value first; leaves `amount` at 0.
NoteCounts SplitIntoNotes(int32_t& amount);

}  // namespace game
