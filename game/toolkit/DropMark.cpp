/*
 * Moves the scene's one marker object and switches it on or off, finding it afresh at each call so
 * that no pointer is kept across scenes.
 */
#include "game/toolkit/DropMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

namespace {
engine::GameObject* DropMark() {
  return engine::Scenes().ActiveScene().FindAny("DropMark");
}
}  // namespace

void LightDropMark(engine::Vec2 at) {
  engine::GameObject* mark = DropMark();
  if (!mark) return;
  mark->transform.SetPosition({at.x, at.y, 0});
  mark->SetActive(true);
}

void PutOutDropMark() {
  if (engine::GameObject* mark = DropMark()) mark->SetActive(false);
}

}  // namespace game
