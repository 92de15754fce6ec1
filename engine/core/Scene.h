#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Behaviour;
class SceneListener;

// The live object hierarchy. Objects and components that join it wake at once (Awake, OnEnable)
// and start before their first Update; structural removals wait for the end of the frame.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  ~Scene();

  GameObject& AddRoot(std::unique_ptr<GameObject> root);
  // Adds a loaded scene's roots; they wake in hierarchy order once all of them are in place.
  void AddRoots(std::vector<std::unique_ptr<GameObject>> roots);
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

  // The first active object of that name in hierarchy order.
  GameObject* Find(std::string_view name) const;
  // The first object of that name in hierarchy order, active or not.
  GameObject* FindAny(std::string_view name) const;
  // The first object of that name among the descendants of `ancestor` in hierarchy order: only
  // active ones (counted from the ancestor down) or any.
  static GameObject* FindBelow(const GameObject& ancestor, std::string_view name, bool activeOnly);
  // Visits every object in hierarchy order; return false from `visit` to skip an object's children.
  void Walk(const std::function<bool(GameObject&)>& visit) const;

  // Takes effect at the end of the frame; the object stops being found at once.
  void Destroy(GameObject& object);
  // Removes every object that does not survive loads, at once (between frames only).
  void Clear(bool keepSurvivors);

  void StartPending();
  void UpdateBehaviours();
  void FlushDestroyed();

  void AddListener(SceneListener& listener) { listeners_.push_back(&listener); }
  void RemoveListener(SceneListener& listener);

  // Lifecycle bookkeeping called by GameObject and Behaviour.
  void RefreshLife(Behaviour& behaviour);
  void RefreshLifeTree(GameObject& object);
  void OnComponentAdded(Component& component);
  void RetireComponent(Component& component);
  std::unique_ptr<GameObject> Detach(GameObject& object);

 private:
  void UpdateTree(GameObject& object);
  void RetireTree(GameObject& object);
  void Retire(Component& component);
  void ForgetRetiredComponents(GameObject& object);
  void MarkDestroyed(GameObject& object);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Behaviour*> pendingStarts_;
  std::vector<GameObject*> pendingDestroys_;
  std::vector<GameObject*> withRetiredComponents_;
  std::vector<SceneListener*> listeners_;
};

}  // namespace engine
