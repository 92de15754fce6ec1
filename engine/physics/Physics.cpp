/*
 * Compares every pair of live box areas, keeps the touching pairs in contacts_, and reports those
 * that were not there on the previous call. An area that is disabled drops out of the set, so its
 * contact is reported afresh once it is live and overlapping again.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxArea.h"

namespace engine {

namespace {
std::vector<BoxArea*> LiveAreas(Scene& scene) {
  std::vector<BoxArea*> areas;
  scene.Walk([&](GameObject& o) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return false;
    if (auto* area = o.GetComponent<BoxArea>(); area && area->enabled) areas.push_back(area);
    return true;
  });
  return areas;
}

void TellEnter(GameObject& self, GameObject& other) {
  for (Behaviour* b : self.Behaviours())
    if (b->IsActiveAndEnabled()) b->OnTriggerEnter(other);
}
}  // namespace

void Physics::NotifyTriggerContacts(Scene& scene) {
  std::vector<BoxArea*> areas = LiveAreas(scene);
  std::set<std::pair<const BoxArea*, const BoxArea*>> now;
  std::vector<std::pair<BoxArea*, BoxArea*>> begun;
  for (size_t i = 0; i < areas.size(); ++i)
    for (size_t j = i + 1; j < areas.size(); ++j) {
      BoxArea* a = areas[i];
      BoxArea* b = areas[j];
      if (!(a->isTrigger || b->isTrigger) || &a->gameObject() == &b->gameObject()) continue;
      if (!a->WorldBounds().Overlaps(b->WorldBounds())) continue;
      // Ordering the two pointers gives a pair the same key whichever area the walk meets first.
      std::pair<const BoxArea*, const BoxArea*> key{std::min(a, b), std::max(a, b)};
      now.insert(key);
      if (!contacts_.contains(key)) begun.push_back({a, b});
    }
  // Stored before any handler runs, so that OnComponentDestroyed can remove a pair from the new
  // set if a handler destroys an area.
  contacts_ = std::move(now);
  for (auto& [a, b] : begun) {
    if (a->IsLive() && b->IsLive()) TellEnter(a->gameObject(), b->gameObject());
    // Checked again because the first handler may have disabled or destroyed either area.
    if (a->IsLive() && b->IsLive()) TellEnter(b->gameObject(), a->gameObject());
  }
}

void Physics::OnComponentDestroyed(Component& component) {
  std::erase_if(contacts_, [&](const auto& pair) { return pair.first == &component || pair.second == &component; });
}

}  // namespace engine
