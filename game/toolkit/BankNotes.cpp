/*
 * Splits an amount into note counts and lays out where each value's row begins.
 */
#include "game/toolkit/BankNotes.h"

namespace game {

int32_t TakeNotesOf(int32_t& amount, int32_t value) {
  int32_t notes = amount / value;
  amount %= value;
  return notes;
}

// For 276 the counts are 2, 1, 1, 0, 1, 0, 1.
NoteCounts SplitIntoNotes(int32_t& amount) {
  NoteCounts counts{};
  for (size_t rank = 0; rank < kNoteValues.size(); ++rank)
    if (amount >= kNoteValues[rank]) counts[rank] = TakeNotesOf(amount, kNoteValues[rank]);
  return counts;
}

std::array<float, 7> NoteRowStarts(const NoteCounts& counts, float anchor) {
  std::array<float, 7> starts{};
  starts[0] = anchor;
  float start = anchor;
  for (size_t rank = 1; rank < kNoteValues.size(); ++rank) {
    // An absent value takes no room: with anchor 1 and counts for 50 and 10, the starts run 1,
    // 0.5, 0.5, 0, and so on.
    if (counts[rank] > 0) start -= 0.5f;
    starts[rank] = start;
  }
  return starts;
}

}  // namespace game
