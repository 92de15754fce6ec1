/*
 * Breaks an amount into notes greedily, each value taking its quotient and passing the remainder
 * down: 90 becomes one 50 and two 20s.
 */
#include "game/toolkit/money/BankNotes.h"

namespace game {

int32_t TakeNotesOf(int32_t& amount, int32_t value) {
  int32_t notes = amount / value;
  amount %= value;
  return notes;
}

NoteCounts SplitIntoNotes(int32_t& amount) {
  NoteCounts counts{};
  for (size_t rank = 0; rank < kNoteValues.size(); ++rank)
    if (amount >= kNoteValues[rank]) counts[rank] = TakeNotesOf(amount, kNoteValues[rank]);
  return counts;
}

}  // namespace game
