#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class DrawContext;

// A visible element of a canvas: an image or a text. Its colour multiplies the picture.
class UiGraphic : public Behaviour {
 public:
  Color color;
  bool raycastTarget = true;  // presses on it stop here instead of reaching the world below

  virtual void DrawUi(DrawContext& context, const UiPlacement& placement) const = 0;

 protected:
  UiGraphic() = default;
  UiGraphic(const UiGraphic&) = default;
};

}  // namespace engine
