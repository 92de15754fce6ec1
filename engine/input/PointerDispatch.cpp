/*
 * Routes a press to the user interface or to one world object, and remembers the choice in
 * pressOnUi_ and pressed_ so the later drags and the release go to the same place. It relies on
 * destruction notices to let go of a pressed object.
 */
#include "engine/input/PointerDispatch.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxArea.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
int SortingOrderOf(const GameObject& o) {
  const SpriteRenderer* sprite = o.GetComponent<SpriteRenderer>();
  return sprite ? sprite->sortingOrder : 0;
}

using Handler = void (Behaviour::*)(const PointerEvent&);

void Send(GameObject& o, Handler handler, const PointerEvent& event) {
  for (Behaviour* b : o.Behaviours())
    if (b->IsActiveAndEnabled()) (b->*handler)(event);
}
}  // namespace

GameObject* PointerDispatch::HitAt(Scene& scene, Vec2 world) {
  GameObject* best = nullptr;
  int bestOrder = 0;
  scene.Walk([&](GameObject& o) {
    // Returning false skips the children too, so nothing under an inactive object can be hit.
    if (!o.ActiveSelf() || o.IsDestroyed()) return false;
    const BoxArea* area = o.GetComponent<BoxArea>();
    if (area && area->enabled && area->WorldBounds().Contains(world)) {
      int order = SortingOrderOf(o);
      // On equal orders the later object in the walk wins: with orders 1, 3, 3 the third is hit.
      if (!best || order >= bestOrder) best = &o, bestOrder = order;
    }
    return true;
  });
  return best;
}

void PointerDispatch::Dispatch(Scene& scene, Input& input, UiSystem& ui, const CameraView& view) {
  Vec2 pixel = input.PointerPixel();
  PointerEvent event{view.PixelToWorld(pixel), pixel};
  if (input.PointerPressedOnWorld()) {
    pressOnUi_ = ui.Press(scene, view, pixel);
    if (pressOnUi_) input.TakePointerPress();
    pressed_ = pressOnUi_ ? nullptr : HitAt(scene, event.world);
    if (pressed_) Send(*pressed_, &Behaviour::OnPointerDown, event);
  } else if (input.PointerHeld() && pressed_) {
    Send(*pressed_, &Behaviour::OnPointerDrag, event);
  }
  // Not an else branch: a press and release within one frame must send both down and up.
  if (input.PointerReleasedThisFrame()) {
    if (pressOnUi_) ui.Release(scene, view, pixel);
    if (pressed_) Send(*pressed_, &Behaviour::OnPointerUp, event);
    pressed_ = nullptr;
    pressOnUi_ = false;
  }
}

void PointerDispatch::OnObjectDestroyed(GameObject& object) {
  // Without this the next drag or release would go through a pointer to a freed object.
  if (pressed_ == &object) pressed_ = nullptr;
}

}  // namespace engine
