#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

// Scene data as read from a file, before it runs: the checks of what a station needs walk it.
using SceneRoots = std::vector<std::unique_ptr<engine::GameObject>>;

inline void VisitObjects(const SceneRoots& objects, const std::function<void(const engine::GameObject&)>& visit) {
  for (const auto& object : objects) {
    visit(*object);
    VisitObjects(object->Children(), visit);
  }
}

template <class C>
std::vector<const C*> ComponentsIn(const SceneRoots& roots) {
  std::vector<const C*> found;
  VisitObjects(roots, [&found](const engine::GameObject& o) {
    if (const C* c = o.GetComponent<C>()) found.push_back(c);
  });
  return found;
}

}  // namespace game
