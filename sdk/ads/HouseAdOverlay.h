#pragma once
#include "engine/app/Overlay.h"
#include "sdk/ads/HouseAdStage.h"
#include "sdk/overlay/TextPictures.h"

namespace sdk {

// Draws the house ads over the game: banners as marked strips and cards at their positions, a
// full-screen ad over everything with its countdown and close button. It also gives the stage its
// tick, with the real frame step, so the ads run while the game is held.
class HouseAdOverlay final : public engine::Overlay {
 public:
  explicit HouseAdOverlay(HouseAdStage& stage) : stage_(stage) {}

  bool HoldsGame() const override { return stage_.Showing() != nullptr; }
  void Tick(float realStep, const engine::Input& input, const engine::CameraView& view) override;
  void Draw(engine::DrawContext& context) const override;

 private:
  void DrawBanner(engine::DrawContext& context, const HouseBanner& banner) const;
  void DrawStrip(engine::DrawContext& context, const engine::PixelRect& rect, float scale) const;
  void DrawMediumRectangle(engine::DrawContext& context, const engine::PixelRect& rect, float scale) const;
  void DrawFullScreen(engine::DrawContext& context, const HouseFullScreenAd& ad) const;
  void DrawCloseControl(engine::DrawContext& context) const;
  // The yellow "Ad" tag with its left edge at `x`, vertically centred on `y`; returns its right edge.
  float DrawBadge(engine::DrawContext& context, float x, float y, float height) const;

  HouseAdStage& stage_;
  mutable TextPictures pictures_;
  mutable float picturesForHeight_ = 0;
};

}  // namespace sdk
