/*
 * Copies an object with its components and children in two passes. CopyTree builds the copy and
 * notes which original each new object came from; RemapTree then uses those pairs to re-point
 * references. The finished copy joins its parent or the active scene last.
 */
#include "engine/scene/Instantiate.h"

#include <map>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
std::unique_ptr<GameObject> CopyTree(const GameObject& original, std::map<GameObject*, GameObject*>& copies) {
  auto copy = std::make_unique<GameObject>(original.name);
  copy->transform.localPosition = original.transform.localPosition;
  copy->transform.localEulerAngles = original.transform.localEulerAngles;
  copy->transform.localScale = original.transform.localScale;
  copy->SetActive(original.ActiveSelf());
  copies[const_cast<GameObject*>(&original)] = copy.get();
  for (const auto& c : original.Components())
    if (!c->IsDestroyed()) copy->AddComponent(c->Clone());
  for (const auto& child : original.Children())
    if (!child->IsDestroyed()) copy->AddChild(CopyTree(*child, copies));
  return copy;
}

// Needs the whole tree copied first, since a component may refer to an object that is copied after
// it.
void RemapTree(GameObject& copy, const ObjectMapper& map) {
  for (const auto& c : copy.Components()) Components().Remap(*c, map);
  for (const auto& child : copy.Children()) RemapTree(*child, map);
}
}  // namespace

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
  std::map<GameObject*, GameObject*> copies;
  std::unique_ptr<GameObject> copy = CopyTree(original, copies);
  RemapTree(*copy, [&copies](GameObject* o) {
    auto it = copies.find(o);
    // An object outside the copied tree maps to itself, so the copy goes on referring to the same
    // one as the original.
    return it == copies.end() ? o : it->second;
  });
  Scene& scene = CurrentServices().scenes->ActiveScene();
  if (parent) return parent->AddChild(std::move(copy));
  return scene.AddRoot(std::move(copy));
}

}  // namespace engine
