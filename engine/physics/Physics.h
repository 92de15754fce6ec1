#pragma once
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/SceneListener.h"

namespace engine {

class BoxArea;
class Scene;

// Finds box areas that began to overlap, where at least one of the two is a trigger, and tells the
// behaviours of both objects once per contact; the contact ends when they part.
class Physics : public SceneListener {
 public:
  void NotifyTriggerContacts(Scene& scene);
  void OnObjectDestroyed(GameObject&) override {}
  void OnComponentDestroyed(Component& component) override;
  size_t ContactCount() const { return contacts_.size(); }

 private:
  std::set<std::pair<const BoxArea*, const BoxArea*>> contacts_;
};

}  // namespace engine
