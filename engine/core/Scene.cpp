/*
 * Owns the object tree through roots_ and moves its behaviours through waking, starting, updating
 * and retiring. RefreshLife queues a newly live behaviour in pendingStarts_, StartPending runs its
 * Start, and UpdateBehaviours skips it until then. Destroy just marks and queues; FlushDestroyed
 * makes the farewell calls, tells the listeners and frees the trees. The queues hold raw pointers,
 * so an object or behaviour has to leave them before it is freed.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneListener.h"

namespace engine {

Scene::~Scene() { Clear(false); }

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> root) {
  ObjectsChanged();
  root->parent_ = nullptr;
  GameObject& added = *root;
  roots_.push_back(std::move(root));
  added.AttachTo(this);
  return added;
}

void Scene::AddRoots(std::vector<std::unique_ptr<GameObject>> roots) {
  ObjectsChanged();
  // Kept aside because waking one object may add more roots, and growth of roots_ would break a
  // loop over it.
  std::vector<GameObject*> added;
  for (auto& root : roots) {
    root->parent_ = nullptr;
    added.push_back(root.get());
    roots_.push_back(std::move(root));
  }
  for (GameObject* root : added) root->AttachTo(this);
}

namespace {
// A plain recursion: walks of the whole scene run every frame, and a wrapped call for each object
// was much of what one cost.
void WalkFrom(GameObject& o, const std::function<bool(GameObject&)>& visit) {
  if (!visit(o)) return;
  for (size_t i = 0; i < o.Children().size(); ++i) WalkFrom(*o.Children()[i], visit);
}

GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name, bool activeOnly) {
  for (const auto& o : list) {
    // A skipped object hides its whole subtree: with activeOnly, an active child under an inactive
    // parent is passed over.
    if (o->IsDestroyed() || (activeOnly && !o->ActiveSelf())) continue;
    if (o->name == name) return o.get();
    if (GameObject* found = FindIn(o->Children(), name, activeOnly)) return found;
  }
  return nullptr;
}
}  // namespace

void Scene::Walk(const std::function<bool(GameObject&)>& visit) const {
  for (size_t i = 0; i < roots_.size(); ++i) WalkFrom(*roots_[i], visit);
}

GameObject* Scene::Find(std::string_view name) const { return FindIn(roots_, name, true); }

GameObject* Scene::FindAny(std::string_view name) const { return FindIn(roots_, name, false); }

GameObject* Scene::FindRemembered(std::string_view name) const {
  // A null entry is a remembered miss and is returned without a new search; a hit whose object was
  // renamed since is searched for again.
  for (const auto& [known, object] : remembered_)
    if (known == name && (!object || object->name == name)) return object;
  GameObject* found = Find(name);
  std::erase_if(remembered_, [&](const auto& entry) { return entry.first == name; });
  remembered_.emplace_back(name, found);
  return found;
}

GameObject* Scene::FindBelow(const GameObject& ancestor, std::string_view name, bool activeOnly) {
  return FindIn(ancestor.Children(), name, activeOnly);
}

void Scene::MarkDestroyed(GameObject& object) {
  object.destroyed_ = true;
  for (const auto& child : object.children_) MarkDestroyed(*child);
}

void Scene::Destroy(GameObject& object) {
  // A second call, or one for a child of a tree already marked, adds nothing to the queue.
  if (object.destroyed_) return;
  ObjectsChanged();
  MarkDestroyed(object);
  pendingDestroys_.push_back(&object);
}

// Children retire before their parent's components, and listeners hear of an object after its
// components.
void Scene::RetireTree(GameObject& object) {
  for (const auto& child : object.children_) RetireTree(*child);
  // The mark set after Retire keeps a component from getting its farewell calls twice.
  for (const auto& c : object.components_)
    if (!c->destroyed_) {
      Retire(*c);
      c->destroyed_ = true;
    }
  for (SceneListener* l : listeners_) l->OnObjectDestroyed(object);
}

void Scene::FlushDestroyed() {
  // OnDestroy and listeners may destroy more objects; those land in the emptied queue and go in
  // another round.
  while (!pendingDestroys_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroys_);
    std::unordered_set<const GameObject*> queued(batch.begin(), batch.end());
    // An ancestor destroyed in the same frame takes this one with it.
    std::erase_if(batch, [&](GameObject* object) {
      for (GameObject* p = object->parent_; p; p = p->parent_)
        if (queued.contains(p)) return true;
      return false;
    });
    for (GameObject* object : batch) {
      RetireTree(*object);
      // The sweep after the loop dereferences withRetiredComponents_, so objects about to be freed
      // must leave it now.
      ForgetRetiredComponents(*object);
    }
    DetachAll(batch);  // the trees are freed here
  }
  for (GameObject* o : withRetiredComponents_) o->SweepDestroyedComponents();
  withRetiredComponents_.clear();
}

// One pass over each list the objects leave, so taking down a whole scene stays linear.
void Scene::DetachAll(const std::vector<GameObject*>& objects) {
  ObjectsChanged();
  std::unordered_set<const GameObject*> leaving(objects.begin(), objects.end());
  std::unordered_set<std::vector<std::unique_ptr<GameObject>>*> lists;
  for (GameObject* o : objects) lists.insert(o->parent_ ? &o->parent_->children_ : &roots_);
  // Owners collect here, so the objects are freed on return, after each list has been compacted.
  std::vector<std::unique_ptr<GameObject>> freed;
  for (auto* list : lists)
    std::erase_if(*list, [&](std::unique_ptr<GameObject>& o) {
      if (!leaving.contains(o.get())) return false;
      o->parent_ = nullptr;
      freed.push_back(std::move(o));
      return true;
    });
}

void Scene::ForgetRetiredComponents(GameObject& object) {
  std::erase(withRetiredComponents_, &object);
  for (const auto& child : object.children_) ForgetRetiredComponents(*child);
}

void Scene::Clear(bool keepSurvivors) {
  for (const auto& root : roots_)
    if (!(keepSurvivors && root->surviveLoads)) Destroy(*root);
  FlushDestroyed();
}

// Hands ownership to the caller with no lifecycle calls and no word to listeners; null means the
// list it should be in does not hold it.
std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
  ObjectsChanged();
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Scene::RemoveListener(SceneListener& listener) { std::erase(listeners_, &listener); }

// Compares the wanted state with awoken_ and live_ and makes just the calls for what changed. Each
// flag is set before its callback, so a nested call does not repeat it.
void Scene::RefreshLife(Behaviour& b) {
  GameObject& object = b.gameObject();
  bool active = object.ActiveInHierarchy() && !b.IsDestroyed();
  if (active && !b.awoken_) {
    b.awoken_ = true;
    b.Awake();
  }
  // enabled_ is read after Awake, so a behaviour that disables itself there gets no OnEnable.
  bool live = active && b.enabled_;
  if (live && !b.live_) {
    b.live_ = true;
    b.OnEnable();
    if (!b.started_) pendingStarts_.push_back(&b);
  } else if (!live && b.live_) {
    b.live_ = false;
    b.OnDisable();
  }
  // Disabling alone leaves routines running; they stop when the object goes inactive or the
  // behaviour is destroyed.
  if (!active) b.StopAllRoutines();
}

void Scene::RefreshLifeTree(GameObject& object) {
  ObjectsChanged();
  for (size_t i = 0; i < object.components_.size(); ++i)
    if (auto* b = object.components_[i]->AsBehaviour(); b && !b->IsDestroyed()) RefreshLife(*b);
  for (size_t i = 0; i < object.children_.size(); ++i) RefreshLifeTree(*object.children_[i]);
}

void Scene::OnComponentAdded(Component& component) {
  if (auto* b = component.AsBehaviour()) RefreshLife(*b);
}

void Scene::RetireComponent(Component& component) {
  Retire(component);
  withRetiredComponents_.push_back(&component.gameObject());
}

void Scene::Retire(Component& component) {
  if (auto* b = component.AsBehaviour()) {
    if (b->live_) {
      b->live_ = false;
      b->OnDisable();
    }
    if (b->awoken_) b->OnDestroy();
    b->StopAllRoutines();
    b->CancelInvoke();
    std::erase(pendingStarts_, b);
  }
  for (SceneListener* l : listeners_) l->OnComponentDestroyed(component);
}

void Scene::StartPending() {
  // Starts may wake more behaviours; they start in the same pass.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Behaviour* b = pendingStarts_[i];
    // One disabled before its Start stays queued, and enabling it again adds a second entry;
    // started_ keeps Start from running twice.
    if (b->started_ || !b->live_) continue;
    b->started_ = true;
    b->Start();
  }
  std::erase_if(pendingStarts_, [](Behaviour* b) { return b->started_; });
}

void Scene::UpdateTree(GameObject& object) {
  if (!object.active_ || object.destroyed_) return;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    auto* b = object.components_[i]->AsBehaviour();
    if (b && b->live_ && b->started_ && !b->IsDestroyed()) b->Update();
    // The Update just run may have deactivated or destroyed this object, which ends the walk for
    // its remaining components and children.
    if (!object.active_ || object.destroyed_) return;
  }
  for (size_t i = 0; i < object.children_.size(); ++i) UpdateTree(*object.children_[i]);
}

void Scene::UpdateBehaviours() {
  for (size_t i = 0; i < roots_.size(); ++i) UpdateTree(*roots_[i]);
}

}  // namespace engine
