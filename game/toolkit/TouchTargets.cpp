/*
 * Measures what a finger can press in a scene and reports what is too small. Each visited object
 * with a Button or a non-trigger hit area gets a minimum from its press calls, then a size in
 * reference pixels from its rectangle, hit area or sprite, whichever is found first. World units
 * are converted with one factor for the whole scene, while canvas rectangles count as pixels
 * already.
 */
#include "game/toolkit/TouchTargets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/physics/BoxArea.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace game {

namespace {
constexpr float kReferenceHeight = 900;
constexpr std::array<std::string_view, 6> kKeyOperations{"Pressed",  "BackSpaceBtn", "EnterBtn",
                                                         "ClearBtn", "TokenMachine", "Levels"};

// Multiplies the scales from the object up to its root. Absolute values keep a mirrored object
// (scale -1) at a positive size.
engine::Vec2 ScaleChain(const engine::GameObject& object) {
  engine::Vec2 scale{1, 1};
  for (const engine::GameObject* o = &object; o; o = o->Parent()) {
    scale.x *= std::abs(o->transform.localScale.x);
    scale.y *= std::abs(o->transform.localScale.y);
  }
  return scale;
}

// The first camera found decides; a scene without one is measured with a half height of 5.
float SceneViewSize(const SceneRoots& scene) {
  std::vector<const engine::Camera*> cameras = ComponentsIn<engine::Camera>(scene);
  return cameras.empty() ? 5 : cameras.front()->orthographicSize;
}

// The smaller side of what a finger can press, in reference pixels; none for a thing not pressed.
std::optional<float> PressedSide(const engine::GameObject& object, float pixelsPerUnit) {
  if (const auto* rect = object.GetComponent<engine::UiRect>()) {
    engine::Vec2 scale = ScaleChain(object);
    return std::min(rect->size.x * scale.x, rect->size.y * scale.y);
  }
  if (const auto* area = object.GetComponent<engine::BoxArea>()) {
    engine::Vec2 scale = ScaleChain(object);
    return std::min(area->size.x * scale.x, area->size.y * scale.y) * pixelsPerUnit;
  }
  // World bounds already include the scale, so the parent chain is not applied again.
  if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    engine::Vec2 size = sprite->WorldBounds().Size();
    return std::min(size.x, size.y) * pixelsPerUnit;
  }
  return std::nullopt;
}

// Rounds down so that a near miss still reads as one: 124.6 is printed as 124, not as the 125 it
// fails to reach.
std::string Pixels(float value) {
  return std::to_string(static_cast<int>(std::floor(value)));
}
}  // namespace

bool IsKeyButton(const engine::Button& button) {
  return std::any_of(button.onClick.begin(), button.onClick.end(), [](const engine::PressCall& call) {
    return std::find(kKeyOperations.begin(), kKeyOperations.end(), call.method) != kKeyOperations.end();
  });
}

std::vector<std::string> TouchTargetProblems(const SceneRoots& scene, float viewSize) {
  // With a view size of 5 the screen is 10 units high, so a unit is 900 / 10 = 90 pixels and a 1.2
  // unit button measures 108: enough for a key (97), too small for another button (125).
  const float pixelsPerUnit = kReferenceHeight / (2 * (viewSize > 0 ? viewSize : SceneViewSize(scene)));
  std::vector<std::string> problems;
  VisitObjects(scene, [&](const engine::GameObject& o) {
    const auto* button = o.GetComponent<engine::Button>();
    const auto* area = o.GetComponent<engine::BoxArea>();
    if (!button && (!area || area->isTrigger)) return;
    const bool key = button && IsKeyButton(*button);
    const float least = key ? kKeyMinPixels : kButtonMinPixels;
    std::optional<float> side = PressedSide(o, pixelsPerUnit);
    if (side && *side < least)
      problems.push_back("\"" + o.name + "\" is " + Pixels(*side) + " px across, less than the " + Pixels(least) +
                         " px a " + (key ? "key" : "button") + " needs");
  });
  return problems;
}

}  // namespace game
