#pragma once
#include "engine/core/SceneListener.h"
#include "engine/core/Vec2.h"

namespace engine {

class Input;
class Scene;
class UiSystem;
struct CameraView;

// Sends the frame's pointer events: to the user interface first, which then keeps the press from
// the world; otherwise down, drag (every frame while held) and up go to the behaviours of the
// object whose box area was hit at the press (the highest sorting order wins), even after the
// pointer has left it.
class PointerDispatch : public SceneListener {
 public:
  void Dispatch(Scene& scene, Input& input, UiSystem& ui, const CameraView& view);
  // The object a press at this world point would reach.
  static GameObject* HitAt(Scene& scene, Vec2 world);

  void OnObjectDestroyed(GameObject& object) override;

 private:
  GameObject* pressed_ = nullptr;
  bool pressOnUi_ = false;
};

}  // namespace engine
