#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

CameraView Camera::ViewFor(int outputWidth, int outputHeight) const {
  Vec3 p = gameObject().transform.Position();
  return {Letterbox(outputWidth, outputHeight, aspect), {p.x, p.y}, orthographicSize};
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
