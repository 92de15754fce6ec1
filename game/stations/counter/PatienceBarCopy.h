#pragma once
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace game {

// The patience bar's copy on the form overlay, which covers the desk where most of the waiting
// is done: its picture fills as much of its rectangle, from the left, as the real bar is full.
// It reads the bar while the frame is drawn, so the two never differ by a frame.
class PatienceBarCopy : public engine::ComponentOf<PatienceBarCopy, engine::UiGraphic> {
 public:
  static constexpr std::string_view kTypeName = "PatienceBarCopy";

  engine::SpriteHandle sprite;
  engine::GameObject* bar = nullptr;  // the real bar; set in the scene

  void DrawUi(engine::DrawContext& context, const engine::UiPlacement& placement) const override;

 private:
  float Fullness() const;  // of the real bar, 0 to 1
};

}  // namespace game
