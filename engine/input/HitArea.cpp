/*
 * Adds and removes the box area that lets presses reach an object; an area already there is kept
 * as it is.
 */
#include "engine/input/HitArea.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxArea.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void EnsureHitArea(GameObject& object) {
  if (object.GetComponent<BoxArea>()) return;
  BoxArea& area = object.AddComponent<BoxArea>();
  if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>()) {
    Vec2 size = sprite->DrawnSize();
    area.size = size;
    // Moves the box from the pivot to the middle of the sprite: size (2, 4) with pivot (0, 0)
    // gives offset (1, 2), and a pivot of (0.5, 0.5) gives none.
    area.offset = {(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y};
  }
}

void RemoveWithHitArea(Behaviour& behaviour) {
  GameObject& object = behaviour.gameObject();
  if (BoxArea* area = object.GetComponent<BoxArea>()) object.DestroyComponent(*area);
  object.DestroyComponent(behaviour);
}

}  // namespace engine
