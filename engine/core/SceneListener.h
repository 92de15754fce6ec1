#pragma once

namespace engine {

class Component;
class GameObject;

// Told when objects and components leave the scene, so systems that point at them let go.
class SceneListener {
 public:
  virtual ~SceneListener() = default;
  virtual void OnObjectDestroyed(GameObject& object) = 0;
  virtual void OnComponentDestroyed(Component& /*component*/) {}
};

}  // namespace engine
