#pragma once
#include <vector>

#include "engine/core/Vec2.h"
#include "game/toolkit/money/BankNotes.h"

namespace game {

// How the loose notes lie once they have sprung out, in the local space of "NoteParent": far
// enough apart that no note covers another, so a child can read every value and tap each note.
struct NoteFan {
  enum class Flow {
    OneRow,       // every note on one row, the values one after another with a wider gap between them
    RowPerValue,  // each value its own row, its notes side by side
  };
  engine::Vec2 first;      // the first note: the largest value present
  engine::Vec2 noteStep;   // from a note to the next of the same value
  engine::Vec2 valueStep;  // one row: from a value's last note to the next value's first;
                           // a row per value: from a row's first note to the next row's
  Flow flow = Flow::OneRow;
};

// Where each note lies, in creation order: the values largest first, a value's notes together.
std::vector<engine::Vec2> NoteSlots(const NoteCounts& counts, const NoteFan& fan);

}  // namespace game
