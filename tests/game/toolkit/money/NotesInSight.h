#pragma once
// What a child must see of loose notes on the table: each one whole on screen, none over another,
// and none over the things in use beside them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace money_test {

// The screen of a 1350 x 900 window, in world units.
inline const engine::Bounds kView{{-7.5f, -5}, {7.5f, 5}};

inline void ExpectNotesInSight(const std::vector<engine::GameObject*>& notes,
                               const std::vector<std::pair<std::string, engine::Bounds>>& inUse) {
  auto bounds = [](const engine::GameObject* note) {
    return note->GetComponent<engine::SpriteRenderer>()->WorldBounds();
  };
  for (size_t i = 0; i < notes.size(); ++i) {
    const engine::Bounds note = bounds(notes[i]);
    EXPECT_TRUE(kView.Contains(note.min) && kView.Contains(note.max)) << "note " << i << " out of view";
    for (size_t j = i + 1; j < notes.size(); ++j)
      EXPECT_FALSE(note.Overlaps(bounds(notes[j]))) << "note " << j << " covers note " << i;
    for (const auto& [name, other] : inUse) EXPECT_FALSE(note.Overlaps(other)) << "note " << i << " covers " << name;
  }
}

}  // namespace money_test
