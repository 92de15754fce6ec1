/*
 * Lays one slot per note, skipping absent values so they leave no gap.
 */
#include "game/toolkit/money/NoteFan.h"

namespace game {

std::vector<engine::Vec2> NoteSlots(const NoteCounts& counts, const NoteFan& fan) {
  std::vector<engine::Vec2> slots;
  engine::Vec2 valueStart = fan.first;
  for (int32_t count : counts) {
    if (count == 0) continue;
    engine::Vec2 slot = valueStart;
    for (int32_t i = 0; i < count; ++i) {
      slots.push_back(slot);
      slot = slot + fan.noteStep;
    }
    // With steps of -0.8 and -1, two notes at 0 and -0.8 put the next value at -1.8 in one row.
    const engine::Vec2 from = fan.flow == NoteFan::Flow::OneRow ? slots.back() : valueStart;
    valueStart = from + fan.valueStep;
  }
  return slots;
}

}  // namespace game
