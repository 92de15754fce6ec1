/*
 * Paints what the stage currently holds and passes the stage its tick, so a frame shows the state
 * the last Tick left. Banners go down first and a full-screen ad covers them. Rectangles and the
 * close button come from house_layout, whose button the stage also uses to test taps, so the drawn
 * button and its touch area agree. Sizes are written in reference units and multiplied by the
 * view's ReferenceScale.
 */
#include "sdk/ads/HouseAdOverlay.h"

#include <cmath>

#include "engine/render/DrawContext.h"
#include "sdk/ads/HouseAdLayout.h"
#include "sdk/overlay/OverlayPalette.h"
#include "sdk/overlay/PixelShapes.h"
#include "sdk/overlay/ReferenceScale.h"

namespace sdk {

namespace {
using engine::Color;
using engine::PixelRect;
using engine::Vec2;
namespace shapes = pixel_shapes;
using namespace overlay_palette;

constexpr Color kSky{0.75f, 0.89f, 1.0f, 1};
constexpr Color kHalo{1, 1, 1, 0.3f};

int Px(float referenceSize, float scale) {
  return static_cast<int>(std::lround(referenceSize * scale));
}

// Each side moves in by `by`, so width and height lose twice that: 100 by 50 inset by 3 becomes 94
// by 44. `by` must stay under half the shorter side or a size turns negative.
PixelRect Inset(const PixelRect& r, float by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

// A framed card: the ink edge shows as a rounded border around the paper.
void FillCard(engine::DrawContext& context, const PixelRect& rect, float radius, float border) {
  shapes::FillRoundedRect(context, rect, radius, kInk);
  // The inner radius shrinks by the border so both corners share one centre and the ink edge keeps
  // its width around the bend: radius 10 with border 3 leaves paper of radius 7.
  shapes::FillRoundedRect(context, Inset(rect, border), radius - border, kPaper);
}

// The outline is a larger ink star behind the yellow one, so the order of the two fills matters.
// For radius 48 and outline 4 the ink star measures 52 and 24, the yellow one 48 and 21.6.
void FillOutlinedStar(engine::DrawContext& context, Vec2 center, float radius, float outline) {
  shapes::FillStar(context, center, radius + outline, radius * 0.45f + outline * 0.6f, kInk);
  shapes::FillStar(context, center, radius, radius * 0.45f, kSun);
}
}  // namespace

void HouseAdOverlay::Tick(float realStep, const engine::Input& input, const engine::CameraView& view) {
  stage_.Tick(realStep, input, view);
}

void HouseAdOverlay::Draw(engine::DrawContext& context) const {
  // A new viewport height drops the text pictures made for the old one; a change of width alone
  // keeps them. The remembered height starts at 0, so the first real frame also passes through
  // here.
  if (context.View().viewport.h != picturesForHeight_) {
    pictures_.Clear();
    picturesForHeight_ = context.View().viewport.h;
  }
  // Oldest first, so where two banners overlap the newer one ends up on top.
  for (const auto& banner : stage_.Banners())
    if (banner->OnScreen()) DrawBanner(context, *banner);
  if (const HouseFullScreenAd* ad = stage_.Showing()) DrawFullScreen(context, *ad);
}

// Everything follows from the height: 30 gives a tag 45 wide with text of size 22, rounded from
// 21.6. Callers use the returned edge to place their label beside the tag.
float HouseAdOverlay::DrawBadge(engine::DrawContext& context, float x, float y, float height) const {
  float width = height * 1.5f;
  shapes::FillRoundedRect(context, {x, y - height * 0.5f, width, height}, height * 0.3f, kSun);
  pictures_.Draw(context, "Ad", static_cast<int>(std::lround(height * 0.72f)), true, kInk, {x + width * 0.5f, y});
  return x + width;
}

void HouseAdOverlay::DrawBanner(engine::DrawContext& context, const HouseBanner& banner) const {
  PixelRect rect = house_layout::BannerRect(banner.size, banner.position, context.View());
  float scale = ReferenceScale(context.View());
  if (banner.size == AdSize::MediumRectangle)
    DrawMediumRectangle(context, rect, scale);
  else
    DrawStrip(context, rect, scale);
}

void HouseAdOverlay::DrawStrip(engine::DrawContext& context, const PixelRect& rect, float s) const {
  FillCard(context, rect, 10 * s, 3 * s);
  float middle = rect.y + rect.h * 0.5f;
  // Taking 22 off the strip's height leaves 11 above and below the tag at scale 1.
  float badgeEnd = DrawBadge(context, rect.x + 12 * s, middle, rect.h - 22 * s);
  // The label is centred in the space right of the tag, not in the whole strip, so the tag does
  // not make it look off balance.
  pictures_.Draw(context, "Advertisement", Px(26, s), true, kInk, {(badgeEnd + rect.x + rect.w) * 0.5f, middle});
}

void HouseAdOverlay::DrawMediumRectangle(engine::DrawContext& context, const PixelRect& rect, float s) const {
  FillCard(context, rect, 16 * s, 3 * s);
  float rowMiddle = rect.y + 30 * s;
  float badgeEnd = DrawBadge(context, rect.x + 16 * s, rowMiddle, 30 * s);
  pictures_.Draw(context, "Advertisement", Px(26, s), true, kInk, {badgeEnd + 12 * s, rowMiddle}, 0);
  Vec2 picture{rect.x + rect.w * 0.5f, rect.y + 130 * s};
  shapes::FillCircle(context, picture, 66 * s, kSky);
  FillOutlinedStar(context, picture, 48 * s, 4 * s);
  pictures_.Draw(context, "Sample ad", Px(22, s), false, kSoftInk, {picture.x, rect.y + rect.h - 28 * s});
}

void HouseAdOverlay::DrawFullScreen(engine::DrawContext& context, const HouseFullScreenAd& ad) const {
  int outputW = 0, outputH = 0;
  // The backdrop is sized from the renderer's output, not from the camera view, so it also covers
  // any part of the output outside the view.
  SDL_GetRendererOutputSize(context.Sdl(), &outputW, &outputH);
  context.FillRectPixels({0, 0, static_cast<float>(outputW), static_cast<float>(outputH)}, kInk);
  const engine::CameraView& view = context.View();
  float s = ReferenceScale(view);
  PixelRect card = house_layout::FullScreenCard(view);
  shapes::FillRoundedRect(context, card, 40 * s, kPaper);
  float rowMiddle = card.y + 56 * s;
  float badgeEnd = DrawBadge(context, card.x + 36 * s, rowMiddle, 46 * s);
  pictures_.Draw(context, "Advertisement", Px(40, s), true, kInk, {badgeEnd + 18 * s, rowMiddle}, 0);
  Vec2 picture{card.x + card.w * 0.5f, card.y + card.h * 0.43f};
  shapes::FillCircle(context, picture, 160 * s, kSky);
  FillOutlinedStar(context, picture, 108 * s, 7 * s);
  std::string message = ad.format == FullScreenFormat::Rewarded ? "Watch to the end to earn your reward!"
                                                                : "A short break. The game waits for you!";
  pictures_.Draw(context, message, Px(42, s), true, kInk, {picture.x, card.y + card.h - 118 * s});
  pictures_.Draw(context, "Sample ad", Px(28, s), false, kSoftInk, {picture.x, card.y + card.h - 60 * s});
  DrawCloseControl(context);
}

// The stage's CloseButtonVisible decides between countdown and cross. The stage asks the same
// question before it accepts a press, so the cross does not appear before it works.
void HouseAdOverlay::DrawCloseControl(engine::DrawContext& context) const {
  house_layout::CloseButton button = house_layout::CloseButtonOf(context.View());
  float s = ReferenceScale(context.View());
  Vec2 c = button.center;
  float r = button.radius;
  if (!stage_.CloseButtonVisible()) {
    // The countdown sits where the button will be, so the child knows where to look.
    shapes::FillCircle(context, c, r, kHalo);
    // This smaller ink disc covers the middle of the halo and leaves a ring 6 wide at scale 1.
    shapes::FillCircle(context, c, r - 6 * s, kInk);
    // The slack keeps float sums of frame steps from showing a second too many.
    int left = static_cast<int>(std::ceil(stage_.settings.closeButtonDelay - stage_.ShowingFor() - 1e-3f));
    // With a delay of 3, half a second in gives 2.499, shown as 3. In the last thousandth of a
    // second the slack would bring the number down to 0, so it is held at 1 until the cross
    // appears.
    pictures_.Draw(context, std::to_string(std::max(left, 1)), Px(50, s), true, kWhite, c);
    return;
  }
  shapes::FillCircle(context, c, r + 9 * s, kHalo);
  shapes::FillCircle(context, c, r, kWhite);
  // The tips of the cross lie about 0.59 of the radius from the centre (0.42 times the square root
  // of 2), well inside the white disc.
  float arm = r * 0.42f;
  shapes::FillBar(context, {c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, 12 * s, kInk);
  shapes::FillBar(context, {c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, 12 * s, kInk);
}

}  // namespace sdk
