/*
 * Finds a button by what its press does rather than by its name, looking at direct children in
 * order and returning the first where one of its calls matches both method and argument.
 */
#include "game/toolkit/ButtonLookup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

engine::Button* ChildButtonCalling(const engine::GameObject& parent, std::string_view method,
                                   std::string_view argument) {
  for (const auto& child : parent.Children()) {
    auto* button = child->GetComponent<engine::Button>();
    if (!button) continue;
    for (const engine::PressCall& call : button->onClick)
      if (call.method == method && engine::CallArgAsString(call.arg) == argument) return button;
  }
  return nullptr;
}

}  // namespace game
