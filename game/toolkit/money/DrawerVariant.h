#pragma once
#include <string_view>

#include "engine/core/Vec2.h"
#include "game/toolkit/money/CashStation.h"
#include "game/toolkit/money/NoteFan.h"

namespace game {

// What one cash station does differently with its notes and drawer: one row of the drawer table.
struct DrawerVariant {
  engine::Vec2 spawn;                  // world point every note springs out of
  float noteRotation = 0;              // local z angle of a new note, degrees
  bool tagsNotes = false;              // notes are tagged and gathered into MyNotes, to be cleared per customer
  NoteFan fan;                         // where the notes lie once they have sprung out
  std::string_view compartmentPrefix;  // followed by the value: where a note is filed
  bool turnsWhileFiling = false;       // a filed note also turns to its compartment's angle
  void (CashStation::*closeDrawer)() = nullptr;  // runs when the last loose note is filed
};

namespace drawer_variant {

// Filed notes ride in "Cash box" and are removed with the next customer. The notes stand upright
// (0.62 wide) in one row above the box, leftwards; an order's few notes fit well on screen.
inline constexpr DrawerVariant kCafeteria{
    .spawn = {0.16f, -0.37f},
    .noteRotation = 90,
    .tagsNotes = true,
    .fan = {.first = {-0.52f, -1.29f}, .noteStep = {-0.8f, 0}, .valueStep = {-1.0f, 0}, .flow = NoteFan::Flow::OneRow},
    .compartmentPrefix = "Price",
    .turnsWhileFiling = true,
    .closeDrawer = &CashStation::CashBoxBM,
};

// Filed notes stay in their compartments and hide with the drawer. The notes (1.2 x 0.62) lie on the
// desk left of the form slip, a row per value from the counter's edge down to above the drawer:
// the six values of the largest payment fit, and the gaps leave room for the next note's breathing.
inline constexpr DrawerVariant kCounter{
    .spawn = {-6.34f, -0.13f},
    .fan = {.first = {-1.9f, 0.28f},
            .noteStep = {-1.3f, 0},
            .valueStep = {0, -0.7f},
            .flow = NoteFan::Flow::RowPerValue},
    .compartmentPrefix = "P",
    .closeDrawer = &CashStation::CashRegisterBack,
};

}  // namespace drawer_variant

}  // namespace game
