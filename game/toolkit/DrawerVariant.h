#pragma once
#include <string_view>

#include "engine/core/Vec2.h"
#include "game/toolkit/money/CashStation.h"

namespace game {

// Along which local axis of "NoteParent" a value's notes are fanned out.
enum class RowAxis { X, Y };

// What one cash station does differently with its notes and drawer: one row of the drawer table.
struct DrawerVariant {
  engine::Vec2 spawn;      // world point every note springs out of
  float noteRotation = 0;  // local z angle of a new note, degrees
  bool tagsNotes = false;  // notes are tagged and gathered into MyNotes, to be cleared per customer
  RowAxis rowAxis = RowAxis::X;
  float rowFixed = 0;                            // the other local coordinate of the row
  float rowAnchor = 0;                           // where the 100s start
  std::string_view compartmentPrefix;            // followed by the value: where a note is filed
  bool turnsWhileFiling = false;                 // a filed note also turns to its compartment's angle
  void (CashStation::*closeDrawer)() = nullptr;  // runs when the last loose note is filed
};

namespace drawer_variant {

// Filed notes ride in "Cash box" and are removed with the next customer.
inline constexpr DrawerVariant kCafeteria{
    .spawn = {0.16f, -0.37f},
    .noteRotation = 90,
    .tagsNotes = true,
    .rowAxis = RowAxis::X,
    .rowFixed = -1.29f,
    .rowAnchor = -0.52f,
    .compartmentPrefix = "Price",
    .turnsWhileFiling = true,
    .closeDrawer = &CashStation::CashBoxBM,
};

// Filed notes stay in their compartments and hide with the drawer.
inline constexpr DrawerVariant kCounter{
    .spawn = {-6.34f, -0.13f},
    .rowAxis = RowAxis::Y,
    .rowFixed = -1.89f,
    .rowAnchor = 0.61f,
    .compartmentPrefix = "P",
    .closeDrawer = &CashStation::CashRegisterBack,
};

}  // namespace drawer_variant

}  // namespace game
