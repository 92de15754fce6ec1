#pragma once
#include "engine/core/Vec2.h"
#include "engine/render/CameraView.h"
#include "sdk/ads/AdPosition.h"
#include "sdk/ads/AdSize.h"

namespace sdk {

// Where the house ads land in output pixels. Sizes are in the game's reference units (1350 x 900
// across the letterboxed game area), so an ad keeps its proportions on every window shape.
namespace house_layout {

engine::PixelRect BannerRect(AdSize size, AdPosition position, const engine::CameraView& view);
// The card of a full-screen ad inside the game area.
engine::PixelRect FullScreenCard(const engine::CameraView& view);

struct CloseButton {
  engine::Vec2 center;
  float radius = 0;
  // The touch target is larger than the drawn circle: small fingers miss.
  bool Hits(engine::Vec2 pixel) const;
};
CloseButton CloseButtonOf(const engine::CameraView& view);

}  // namespace house_layout

}  // namespace sdk
