/*
 * Inspects a scene's objects and gathers a message for each shortfall in the cafeteria's data,
 * changing nothing in the scene. It starts from the first Cafeteria component found, tests the
 * pictures and the customer's bubble through that controller's own references, then looks up each
 * dish's objects by name across the whole scene. The checks share one list and do not depend on
 * each other, so a failed one does not stop the next.
 */
#include "game/stations/cafeteria/CafeteriaDataCheck.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/stations/cafeteria/Cafeteria.h"
#include "game/toolkit/money/PriceLabel.h"

namespace game {

namespace {
constexpr int kDishes = 8;
constexpr size_t kBubblePictures = 2;

// The first object visited with the name wins and later duplicates are ignored; null when there is
// none.
const engine::GameObject* Named(const SceneRoots& roots, const std::string& name) {
  const engine::GameObject* found = nullptr;
  VisitObjects(roots, [&](const engine::GameObject& o) {
    if (!found && o.name == name) found = &o;
  });
  return found;
}

bool HasSprite(const engine::GameObject* object) {
  return object && object->GetComponent<engine::SpriteRenderer>();
}

void CheckBubble(const Cafeteria& controller, std::vector<std::string>& problems) {
  const engine::GameObject* bubble = controller.Customer ? controller.Customer->Child(0) : nullptr;
  size_t pictures = 0;
  // Each child adds 0 or 1, so children without a sprite do not matter, but a third picture fails
  // the check just as a missing one does.
  if (bubble)
    for (const auto& child : bubble->Children()) pictures += HasSprite(child.get());
  if (!HasSprite(bubble) || pictures != kBubblePictures)
    problems.push_back("the cafeteria's customer template has no bubble with two pictures as its child 0");
}

void CheckDish(const SceneRoots& roots, int k, std::vector<std::string>& problems) {
  const std::string dish = "Deal" + std::to_string(k);
  const engine::GameObject* shown = Named(roots, dish);
  const engine::GameObject* twin = Named(roots, "DealD" + std::to_string(k));
  // Missing objects are caught first, so the branch below can use both pointers. It compares local
  // positions, which only mean the same place under the same parent, and leaves depth out.
  if (!HasSprite(shown) || !HasSprite(twin))
    problems.push_back("cafeteria dish " + dish + " or its twin has no picture");
  else if (twin->Parent() != shown->Parent() ||
           twin->transform.localPosition.xy() != shown->transform.localPosition.xy())
    problems.push_back("the twin of cafeteria dish " + dish + " does not stand over it");
  const engine::GameObject* label = Named(roots, "P" + std::to_string(k));
  const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
  if (!text || !ReadPrice(text->text))
    problems.push_back("the price label P" + std::to_string(k) + " holds no price from 0 to " +
                       std::to_string(kDearestPrice));
}
}  // namespace

std::vector<std::string> CafeteriaDataProblems(const SceneRoots& scene) {
  const std::vector<const Cafeteria*> controllers = ComponentsIn<Cafeteria>(scene);
  if (controllers.empty()) return {};
  const Cafeteria& controller = *controllers.front();
  std::vector<std::string> problems;
  if (controller.Images.size() != kDishes) problems.push_back("the cafeteria's Images do not picture eight dishes");
  CheckBubble(controller, problems);
  for (int k = 0; k < kDishes; ++k) CheckDish(scene, k, problems);
  return problems;
}

}  // namespace game
