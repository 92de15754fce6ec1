#pragma once
#include <string_view>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The button among the object's children whose press calls `method` with `argument` (an int
// argument compares as its decimal text); null when there is none.
engine::Button* ChildButtonCalling(const engine::GameObject& parent, std::string_view method,
                                   std::string_view argument = {});

}  // namespace game
