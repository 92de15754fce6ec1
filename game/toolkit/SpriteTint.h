#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Shows or hides an object's sprite the way the game does it, by its tint (1, 1, 1, alpha); the
// object stays active and keeps its bounds. An object without a sprite is left alone.
void TintSprite(engine::GameObject& object, float alpha);
// Whether the object's sprite is shown by its tint (alpha above 0).
bool IsSpriteShown(const engine::GameObject& object);

}  // namespace game
