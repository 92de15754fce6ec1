#pragma once
#include "engine/core/SceneListener.h"
#include "engine/core/Vec2.h"
#include "engine/render/CameraView.h"

namespace engine {

class Button;
class Scene;

// Presses on canvases: the topmost element under the pointer that takes presses wins; a button
// on it or above it is held while pressed and clicks when the press ends over it.
class UiSystem : public SceneListener {
 public:
  // True when the press landed on the user interface, so the world below does not get it.
  bool Press(Scene& scene, const CameraView& view, Vec2 pixel);
  void Release(Scene& scene, const CameraView& view, Vec2 pixel);
  // The button that a press at this pixel would reach, if any (for tools and tests).
  Button* ButtonAt(Scene& scene, const CameraView& view, Vec2 pixel, bool* hitUi = nullptr) const;

  void OnObjectDestroyed(GameObject& object) override;
  void OnComponentDestroyed(Component& component) override;

 private:
  Button* held_ = nullptr;
};

UiSystem& GameUi();

}  // namespace engine
