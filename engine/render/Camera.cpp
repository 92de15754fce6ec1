#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

CameraView Camera::ViewFor(int outputWidth, int outputHeight) const {
  Vec3 p = gameObject().transform.Position();
  // A camera shrunk or stretched at run time past what a scene may say still maps to finite pixels.
  return {Letterbox(outputWidth, outputHeight, std::clamp(aspect, 0.1f, 10.0f)), {p.x, p.y},
          std::clamp(orthographicSize, 0.001f, 1e5f)};
}

Camera* Camera::Main() {
  Scene& scene = Scenes().ActiveScene();
  // Asked several times a frame (drawing, pointer mapping): the scene remembers the answer.
  if (GameObject* named = scene.FindRemembered("Main Camera"))
    if (Camera* camera = named->GetComponent<Camera>()) return camera;
  Camera* first = nullptr;
  scene.Walk([&](GameObject& o) {
    if (first || !o.ActiveSelf()) return false;
    first = o.GetComponent<Camera>();
    return !first;
  });
  return first;
}

}  // namespace engine
