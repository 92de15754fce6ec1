/*
 * Collects the scene's object names, then looks up the compartment each cash station needs per
 * note value, reporting every missing one.
 */
#include "game/toolkit/DrawerCheck.h"

#include <set>

#include "game/toolkit/BankNotes.h"
#include "game/toolkit/money/CashStation.h"
#include "game/toolkit/DrawerVariant.h"

namespace game {

std::vector<std::string> DrawerProblems(const SceneRoots& scene) {
  std::set<std::string> names;
  VisitObjects(scene, [&names](const engine::GameObject& o) { names.insert(o.name); });
  std::vector<std::string> problems;
  for (const CashStation* station : ComponentsIn<CashStation>(scene))
    for (int32_t value : kNoteValues) {
      // The string_view prefix is copied into a string so that + works; "P" with value 100 gives
      // "P100".
      const std::string compartment = std::string(station->Drawer().compartmentPrefix) + std::to_string(value);
      if (!names.contains(compartment))
        problems.push_back("\"" + station->gameObject().name + "\" files notes of " + std::to_string(value) +
                           " into \"" + compartment + "\", which the scene does not have");
    }
  // Also empty for a scene without cash stations.
  return problems;
}

}  // namespace game
