#pragma once
#include <memory>
#include <string>

#include "engine/ui/UiGraphic.h"

namespace engine {

struct OwnedTexture;

enum class TextAlignment : int { Left = 0, Center = 1, Right = 2 };

// Words on a canvas in the game's font, centred vertically in the element's rectangle.
// The picture of the text is rendered again only when the text, its size or its style change.
class Text : public ComponentOf<Text, UiGraphic> {
 public:
  static constexpr std::string_view kTypeName = "Text";

  std::string text;
  float fontSize = 40;  // reference units
  bool bold = true;
  TextAlignment alignment = TextAlignment::Center;
  float outline = 0;  // reference units; 0 for none
  Color outlineColor{0.17f, 0.2f, 0.35f, 1};
  bool caret = false;  // an entry field's bar just after the last letter (in the middle while empty)

  void DrawUi(DrawContext& context, const UiPlacement& placement) const override;
  // "SetText" lets a button's press call change the words.
  const MethodTableBase* Methods() const override;
  void SetText(std::string newText) { text = std::move(newText); }
  // How many times the picture of the text has been rendered (it must not happen every frame).
  int RenderCount() const { return renderCount_; }

 private:
  struct Cache;
  Color OpaqueColor() const { return {color.r, color.g, color.b, 1}; }
  void DrawCaret(DrawContext& context, float left, float middle, float pixelSize) const;
  const OwnedTexture* Picture(DrawContext& context, int pixelSize, int pixelOutline, int wrapWidth) const;

  mutable std::shared_ptr<Cache> cache_;
  mutable int renderCount_ = 0;
};

}  // namespace engine
