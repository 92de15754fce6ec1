/*
 * Draws the collected elements in the order the walk returns them, so later ones cover earlier
 * ones. Graphics on an object with a Button are drawn in a colour combined with the button's tint.
 * Graphics on the button's children keep their own colour.
 */
#include "engine/ui/CanvasDrawing.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

namespace {
void DrawElement(const UiElement& element, DrawContext& context) {
  const GameObject& o = *element.object;
  const Button* button = o.GetComponent<Button>();
  for (const auto& c : o.Components()) {
    auto* graphic = dynamic_cast<const UiGraphic*>(c.get());
    if (!graphic || !graphic->IsActiveAndEnabled()) continue;
    if (button && graphic->color.a > 0) {
      // The button's state tints its own graphic for this draw only.
      auto* tinted = const_cast<UiGraphic*>(graphic);
      Color own = tinted->color;
      tinted->color = own * button->StateTint();
      graphic->DrawUi(context, element.placement);
      // Left in place, the tint would be applied again on top of itself at the next draw.
      tinted->color = own;
    } else {
      graphic->DrawUi(context, element.placement);
    }
  }
}
}  // namespace

void DrawCanvases(Scene& scene, DrawContext& context) {
  for (const UiElement& element : CollectUiElements(scene, context.View())) DrawElement(element, context);
}

}  // namespace engine
