/*
 * Flattens the active canvases into one list in drawing order. A first pass finds the canvases and
 * sorts them. Each subtree is then added parent first, every child being placed from its parent's
 * placement.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
void CollectUnder(GameObject& o, const UiPlacement& placement, std::vector<UiElement>& out) {
  out.push_back({&o, placement});
  for (const auto& child : o.Children())
    if (child->ActiveSelf() && !child->IsDestroyed()) CollectUnder(*child, PlaceChild(*child, placement), out);
}
}  // namespace

std::vector<UiElement> CollectUiElements(Scene& scene, const CameraView& view) {
  std::vector<std::pair<const Canvas*, GameObject*>> canvases;
  scene.Walk([&](GameObject& o) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return false;
    if (const Canvas* canvas = o.GetComponent<Canvas>()) {
      canvases.push_back({canvas, &o});
      // A canvas nested in this one is not listed separately; CollectUnder reaches it as an
      // ordinary element.
      return false;
    }
    return true;
  });
  // Stable, so canvases with equal sortingOrder keep the order of the walk.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
  std::vector<UiElement> elements;
  for (auto& [canvas, object] : canvases) CollectUnder(*object, *PlaceOnCanvas(*object, view), elements);
  return elements;
}

}  // namespace engine
