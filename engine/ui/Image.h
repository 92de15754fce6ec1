#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// A picture filling its rectangle on a canvas.
class Image : public ComponentOf<Image, UiGraphic> {
 public:
  static constexpr std::string_view kTypeName = "Image";

  SpriteHandle sprite;       // none: a plain rectangle of `color`
  bool preserveAspect = false;

  void DrawUi(DrawContext& context, const UiPlacement& placement) const override;
};

}  // namespace engine
