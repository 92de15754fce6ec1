/*
 * Ties the names that scene files use to the lobby's C++ behaviours and their public members, in
 * one call that has to run before a lobby scene is loaded.
 */
#include "game/stations/lobby/RegisterLobby.h"

#include "engine/render/SpriteField.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/stations/lobby/CollisionScript.h"
#include "game/stations/lobby/Drag.h"
#include "game/stations/lobby/HighSchool.h"
#include "game/stations/lobby/TokenButton.h"

namespace game {

// Each quoted name is given apart from its member pointer, so renaming a C++ member does not
// change the name known to the registry.
void RegisterLobby(engine::ComponentRegistry& registry) {
  registry.Register<HighSchool>()
      .Field("Customers", &HighSchool::Customers)
      .Field("TargetShow", &HighSchool::TargetShow)
      .Field("CharGenerate", &HighSchool::CharGenerate)
      .Field("CustomerCount", &HighSchool::CustomerCount)
      .Field("SitSpriteChange", &HighSchool::SitSpriteChange)
      .Field("PressCount", &HighSchool::PressCount)
      .Field("TokenBtnCount", &HighSchool::TokenBtnCount)
      .Field("CustomerRem", &HighSchool::CustomerRem)
      .Field("Next", &HighSchool::Next);
  registry.Register<Drag>().Field("Sort", &Drag::Sort).Field("Pos", &Drag::Pos);
  // Registered without fields, so this registration offers nothing to set on it.
  registry.Register<CollisionScript>();
  registry.Register<TokenButton>().Field("lit", &TokenButton::lit).Field("unlit", &TokenButton::unlit);
}

}  // namespace game
