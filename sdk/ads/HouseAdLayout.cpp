/*
 * Computes banner, card and close button rectangles from the camera's viewport. Sizes in reference
 * units are multiplied by the view's scale and then offset by the viewport's corner, which keeps
 * them inside the game area when it does not start at pixel 0.
 */
#include "sdk/ads/HouseAdLayout.h"

#include "sdk/overlay/ReferenceScale.h"

namespace sdk::house_layout {

namespace {

engine::Vec2 ReferenceSize(AdSize size) {
  switch (size) {
    case AdSize::Banner:
    case AdSize::SmartBanner:
      return {320, 50};
    case AdSize::MediumRectangle:
      return {300, 250};
  }
  return {320, 50};
}

// 0 at the left or top edge, 0.5 centred, 1 at the right or bottom edge.
engine::Vec2 Anchor(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return {0.5f, 0};
    case AdPosition::Bottom:
      return {0.5f, 1};
    case AdPosition::TopLeft:
      return {0, 0};
    case AdPosition::TopRight:
      return {1, 0};
    case AdPosition::BottomLeft:
      return {0, 1};
    case AdPosition::BottomRight:
      return {1, 1};
    case AdPosition::Center:
      return {0.5f, 0.5f};
  }
  return {0.5f, 0};
}
}  // namespace

engine::PixelRect BannerRect(AdSize size, AdPosition position, const engine::CameraView& view) {
  const engine::PixelRect& area = view.viewport;
  engine::Vec2 s = ReferenceSize(size) * ReferenceScale(view);
  float w = size == AdSize::SmartBanner ? area.w : s.x;
  engine::Vec2 anchor = Anchor(position);
  // The anchor shares out the free space. In a 1350 x 900 area at scale 1, a bottom banner gets x
  // = (1350 - 320) * 0.5 = 515 and y = 900 - 50 = 850. A smart banner leaves no free width, so its
  // horizontal anchor has no effect.
  return {area.x + (area.w - w) * anchor.x, area.y + (area.h - s.y) * anchor.y, w, s.y};
}

engine::PixelRect FullScreenCard(const engine::CameraView& view) {
  float s = ReferenceScale(view);
  const engine::PixelRect& area = view.viewport;
  // Margins are 170 at each side and 90 above and below: 1010 x 720 at scale 1 in that area.
  return {area.x + 170 * s, area.y + 90 * s, area.w - 340 * s, area.h - 180 * s};
}

bool CloseButton::Hits(engine::Vec2 pixel) const {
  // A drawn radius of 50 accepts presses up to 67.5 from the centre.
  return (pixel - center).Length() <= radius * 1.35f;
}

CloseButton CloseButtonOf(const engine::CameraView& view) {
  float s = ReferenceScale(view);
  const engine::PixelRect& area = view.viewport;
  float radius = 50 * s;
  return {{area.x + area.w - 80 * s, area.y + 80 * s}, radius};
}

}  // namespace sdk::house_layout
