/*
 * Routes pointer presses to buttons. A press finds the hit element, climbs to a button and
 * remembers it as held; the release looks up the button again and clicks only when it is the same
 * one. The destruction callbacks clear the held pointer, so a button that goes away in mid-press
 * is not touched later.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

namespace {
bool TakesPresses(const GameObject& o) {
  for (const auto& c : o.Components())
    if (auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && g->raycastTarget && g->IsActiveAndEnabled()) return true;
  return false;
}

Button* ButtonAbove(GameObject* o) {
  for (; o; o = o->Parent())
    if (Button* b = o->GetComponent<Button>()) return b;
  return nullptr;
}
}  // namespace

Button* UiSystem::ButtonAt(Scene& scene, const CameraView& view, Vec2 pixel, bool* hitUi) const {
  std::vector<UiElement> elements = CollectUiElements(scene, view);
  // Walked from the back, so elements collected later win over earlier ones.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!TakesPresses(*it->object) || !it->placement.ContainsPixel(pixel)) continue;
    if (hitUi) *hitUi = true;
    // The first hit ends the search even without a button above it: a plain picture still covers
    // the buttons behind it.
    return ButtonAbove(it->object);
  }
  if (hitUi) *hitUi = false;
  return nullptr;
}

bool UiSystem::Press(Scene& scene, const CameraView& view, Vec2 pixel) {
  bool hitUi = false;
  Button* button = ButtonAt(scene, view, pixel, &hitUi);
  if (button && button->IsPressable()) {
    held_ = button;
    // A button that is inactive or disabled is neither held nor refused, yet the press still
    // counts as a hit.
    held_->SetHeld(true);
  } else if (button && button->IsActiveAndEnabled()) {
    button->RefusePress();
  }
  return hitUi;
}

void UiSystem::Release(Scene& scene, const CameraView& view, Vec2 pixel) {
  if (!held_) return;
  Button* pressed = held_;
  // Cleared before Click, so whatever the click sets off finds no button held.
  held_ = nullptr;
  pressed->SetHeld(false);
  if (ButtonAt(scene, view, pixel) == pressed) pressed->Click();
}

void UiSystem::OnObjectDestroyed(GameObject& object) {
  if (held_ && &held_->gameObject() == &object) held_ = nullptr;
}

void UiSystem::OnComponentDestroyed(Component& component) {
  if (held_ == &component) held_ = nullptr;
}

UiSystem& GameUi() { return *CurrentServices().ui; }

}  // namespace engine
