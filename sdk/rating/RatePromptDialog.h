#pragma once
#include <functional>

#include "engine/app/Overlay.h"
#include "engine/render/CameraView.h"
#include "sdk/overlay/TextPictures.h"

namespace sdk {

enum class RatePromptChoice { Rate, Later };

// Where the dialog's parts land in output pixels, sized in the game's reference units so the
// dialog keeps its proportions on every window shape.
struct RatePromptLayout {
  engine::PixelRect card;
  engine::PixelRect rateButton;
  engine::PixelRect laterButton;
  float scale = 1;  // output pixels per reference unit
};
RatePromptLayout RatePromptLayoutOf(const engine::CameraView& view);

// The package's small dialog: a friendly question, five stars, "Rate" and "Later". While it shows
// it holds the game and takes the pointer; a button acts when a press both begins and ends on it.
class RatePromptDialog final : public engine::Overlay {
 public:
  explicit RatePromptDialog(std::function<void(RatePromptChoice)> onChoice) : onChoice_(std::move(onChoice)) {}

  void Show() { showing_ = true; }
  bool Showing() const { return showing_; }

  bool HoldsGame() const override { return showing_; }
  void Tick(float realStep, const engine::Input& input, const engine::CameraView& view) override;
  void Draw(engine::DrawContext& context) const override;

 private:
  enum class Target { None, Rate, Later };
  static Target HitAt(const RatePromptLayout& layout, engine::Vec2 pixel);
  void DrawButton(engine::DrawContext& context, const engine::PixelRect& rect, float scale, const char* label,
                  bool primary) const;

  std::function<void(RatePromptChoice)> onChoice_;
  bool showing_ = false;
  Target pressed_ = Target::None;
  mutable TextPictures pictures_;
  mutable float picturesForHeight_ = 0;
};

}  // namespace sdk
