#pragma once
#include "engine/core/Component.h"

namespace game {

// The "p" tag of the cafeteria's notes: what the cafeteria clears when its next customer comes.
class NoteTag : public engine::ComponentOf<NoteTag> {
 public:
  static constexpr std::string_view kTypeName = "NoteTag";
};

}  // namespace game
