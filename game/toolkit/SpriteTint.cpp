/*
 * The tint's alpha serves as the visibility flag. Writing it also resets the colour to white, and
 * a missing sprite reads as not shown.
 */
#include "game/toolkit/SpriteTint.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void TintSprite(engine::GameObject& object, float alpha) {
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->tint = {1, 1, 1, alpha};
}

bool IsSpriteShown(const engine::GameObject& object) {
  const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
  return sprite && sprite->tint.a > 0;
}

}  // namespace game
