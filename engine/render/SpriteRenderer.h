#pragma once
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object. Colour on screen = picture x tint x material colour; hiding by alpha
// (tint or material) is not the same as deactivating the object: a hidden sprite still has bounds.
class SpriteRenderer final : public ComponentOf<SpriteRenderer>, public WorldDrawable {
 public:
  static constexpr std::string_view kTypeName = "SpriteRenderer";

  SpriteHandle sprite;
  Color tint;
  Color materialColor;
  int sortingOrder = 0;
  Vec2 pivot{0.5f, 0.5f};  // 0..1 across the picture, (0, 0) bottom left
  bool customSize = false;  // draw at `size` instead of the picture's own size
  Vec2 size;                // world units before the object's scale, used when customSize
  Vec2 textureOffset;       // scrolls the picture inside its rectangle, wrapping at 1
  bool flipX = false;
  bool enabled = true;

  Vec2 DrawnSize() const;
  void SetSize(Vec2 worldSize);
  Color FinalColor() const { return tint * materialColor; }
  // The world-space box of the drawn picture (rotation included).
  Bounds WorldBounds() const;

  int SortingOrder() const override { return sortingOrder; }
  bool IsVisible() const override;
  void Draw(DrawContext& context) const override;
};

}  // namespace engine
