#pragma once
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class GameObject;
class Scene;

struct UiElement {
  GameObject* object;
  UiPlacement placement;
};

// Every active element under every active canvas, in drawing order: canvases by sorting order,
// inside a canvas in hierarchy order (later ones on top).
std::vector<UiElement> CollectUiElements(Scene& scene, const CameraView& view);

}  // namespace engine
