/*
 * Keeps one node of the object tree, which owns its children and components, in step with its
 * scene. Changes to the node are passed on to the scene when it has one; without one, AddChild and
 * AddComponent only store, and AttachTo later brings in the whole subtree, components before
 * children. Destroyed components stay in the list, skipped by lookups, until they are swept.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  // One inactive ancestor is enough: an active child of an inactive root gives false.
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (scene_) scene_->RefreshLifeTree(*this);
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  GameObject& added = *child;
  children_.push_back(std::move(child));
  if (scene_) {
    scene_->ObjectsChanged();
    added.AttachTo(scene_);
  }
  return added;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_ || !scene_) return;
  // Read under the old parent and set again under the new one, whose own placement would otherwise
  // shift the object.
  Vec3 position = transform.Position();
  Vec3 angles = transform.EulerAngles();
  std::unique_ptr<GameObject> self = scene_->Detach(*this);
  if (parent) {
    self->parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    scene_->AddRoot(std::move(self));
  }
  transform.SetPosition(position);
  transform.SetEulerAngles(angles);
  scene_->RefreshLifeTree(*this);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  if (scene_) scene_->OnComponentAdded(added);
  return added;
}

void GameObject::DestroyComponent(Component& component) {
  if (component.destroyed_) return;
  if (scene_) scene_->RetireComponent(component);
  component.destroyed_ = true;
}

std::vector<Behaviour*> GameObject::Behaviours() const {
  std::vector<Behaviour*> result;
  for (const auto& c : components_)
    if (auto* b = c->AsBehaviour(); b && !c->IsDestroyed()) result.push_back(b);
  return result;
}

bool GameObject::SendMessage(std::string_view method, const CallArg& arg) {
  // CallMethod stands left of the || below, so later behaviours are still called once one has
  // handled it; true then false gives true.
  bool handled = false;
  // A handler may remove a later behaviour of this object; that one is no longer called.
  for (Behaviour* b : Behaviours())
    if (!b->IsDestroyed()) handled = b->CallMethod(method, arg) || handled;
  return handled;
}

void GameObject::AttachTo(Scene* scene) {
  // Set before the walk, so that AddComponent reports what an Awake adds: with two components at
  // first, a third is left out of the count below and not reported twice.
  scene_ = scene;
  // Awake may add components and children (they wake as they are added) or move a child away,
  // so neither list is walked while it can change.
  size_t components = components_.size();
  for (size_t i = 0; i < components; ++i) scene->OnComponentAdded(*components_[i]);
  std::vector<GameObject*> children;
  for (const auto& child : children_) children.push_back(child.get());
  for (GameObject* child : children) child->AttachTo(scene);
}

void GameObject::SweepDestroyedComponents() {
  std::erase_if(components_, [](const auto& c) { return c->destroyed_; });
}

}  // namespace engine
