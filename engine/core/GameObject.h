#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/CallArg.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;
class Scene;

// A named node of the scene hierarchy: transform, active flag, children and components.
class GameObject {
 public:
  explicit GameObject(std::string name);
  GameObject(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  Transform transform{*this};
  // Kept when another scene is loaded (the ad manager, the background music).
  bool surviveLoads = false;

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  GameObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // Adds a child at the end; the child wakes when this object is part of a running scene.
  GameObject& AddChild(std::unique_ptr<GameObject> child);
  // Moves this object under another parent (nullptr: a root of its scene), keeping its world placement.
  void SetParent(GameObject* parent);
  Scene* GetScene() const { return scene_; }
  // A reference that turns null when this object is freed.
  ObjectHandle Handle() const { return ObjectHandle(self_); }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = As<T>(*c); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>()) return found;
    return nullptr;
  }
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  // The component stops at once and is freed at the end of the frame.
  void DestroyComponent(Component& component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  std::vector<Behaviour*> Behaviours() const;

  // Calls the named operation on every behaviour of this object that has it; true if any had it.
  bool SendMessage(std::string_view method, const CallArg& arg = {});

 private:
  friend class Scene;
  // Walks of the whole scene every frame look for one kind of component on every object, and a
  // cross-cast that fails costs more than the rest of such a walk: a class nothing derives from is
  // told by its exact type instead, a behaviour by asking.
  template <class T>
  static T* As(Component& c) {
    if constexpr (std::is_same_v<T, Behaviour>)
      return c.AsBehaviour();
    else if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
      return typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
    else
      return dynamic_cast<T*>(&c);
  }

  void AttachTo(Scene* scene);
  void SweepDestroyedComponents();

  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool active_ = true;
  bool destroyed_ = false;
  std::shared_ptr<GameObject* const> self_ = std::make_shared<GameObject* const>(this);
};

}  // namespace engine
