/*
 * Draws a modal card with two buttons and reports which one the player chose. Tick and Draw both
 * derive their rectangles from RatePromptLayoutOf, so the areas that react match the ones on
 * screen. A completed tap hides the dialog and then hands the choice to the callback.
 */
#include "sdk/rating/RatePromptDialog.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/DrawContext.h"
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

constexpr Color kLeaf{0.33f, 0.78f, 0.42f, 1};
constexpr Color kSky{0.64f, 0.84f, 1.0f, 1};
constexpr Color kShade{0.17f, 0.23f, 0.40f, 0.45f};

constexpr Vec2 kCardSize{640, 430};
constexpr Vec2 kButtonSize{240, 92};

int Px(float referenceSize, float scale) {
  return static_cast<int>(std::lround(referenceSize * scale));
}

PixelRect Inset(const PixelRect& r, float by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

bool Contains(const PixelRect& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

Vec2 Middle(const PixelRect& r) {
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}
}  // namespace

// At scale 1 the card is 640 by 430: the buttons start 294 below its top, leaving 44 beneath them,
// and span 60 to 300 and 340 to 580 across. A viewport 675 wide gives scale 0.5 and halves all of
// this.
RatePromptLayout RatePromptLayoutOf(const engine::CameraView& view) {
  float s = ReferenceScale(view);
  Vec2 centre = Middle(view.viewport);
  PixelRect card{centre.x - kCardSize.x * s * 0.5f, centre.y - kCardSize.y * s * 0.5f, kCardSize.x * s,
                 kCardSize.y * s};
  float buttonY = card.y + card.h - (kButtonSize.y + 44) * s;
  float margin = 60 * s;
  PixelRect rate{card.x + margin, buttonY, kButtonSize.x * s, kButtonSize.y * s};
  PixelRect later{card.x + card.w - margin - kButtonSize.x * s, buttonY, kButtonSize.x * s, kButtonSize.y * s};
  return {card, rate, later, s};
}

RatePromptDialog::Target RatePromptDialog::HitAt(const RatePromptLayout& layout, Vec2 pixel) {
  if (Contains(layout.rateButton, pixel)) return Target::Rate;
  if (Contains(layout.laterButton, pixel)) return Target::Later;
  return Target::None;
}

void RatePromptDialog::Tick(float, const engine::Input& input, const engine::CameraView& view) {
  if (!showing_) return;
  RatePromptLayout layout = RatePromptLayoutOf(view);
  // The press is handled before the release, so a tap that begins and ends within one frame still
  // counts.
  if (input.PointerPressedThisFrame()) pressed_ = HitAt(layout, input.PointerPixel());
  if (!input.PointerReleasedThisFrame()) return;
  Target released = HitAt(layout, input.PointerPixel());
  // Cleared on every release, so a press that ended off its button cannot pair with a later
  // release.
  Target pressed = std::exchange(pressed_, Target::None);
  if (released == Target::None || released != pressed) return;
  // Hidden before the callback runs, so the callback already sees the dialog closed and may call
  // Show again.
  showing_ = false;
  onChoice_(released == Target::Rate ? RatePromptChoice::Rate : RatePromptChoice::Later);
}

void RatePromptDialog::Draw(engine::DrawContext& context) const {
  if (!showing_) return;
  // The pixel size is part of each picture's key, so clearing here only keeps pictures of old
  // sizes from piling up.
  if (context.View().viewport.h != picturesForHeight_) {
    pictures_.Clear();
    picturesForHeight_ = context.View().viewport.h;
  }
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(context.Sdl(), &outputW, &outputH);
  // Covers the whole output, not just the viewport, so any bars around the game darken too.
  context.FillRectPixels({0, 0, static_cast<float>(outputW), static_cast<float>(outputH)}, kShade);
  RatePromptLayout layout = RatePromptLayoutOf(context.View());
  const PixelRect& card = layout.card;
  float s = layout.scale;
  shapes::FillRoundedRect(context, card, 40 * s, kInk);
  // The inner radius is 40 less the 6 of the border, which keeps the border equally wide around
  // the corners.
  shapes::FillRoundedRect(context, Inset(card, 6 * s), 34 * s, kPaper);
  float middle = card.x + card.w * 0.5f;
  pictures_.Draw(context, "Do you like Busy Office?", Px(46, s), true, kInk, {middle, card.y + 70 * s});
  // Centres run from 168 left of the middle to 168 right of it, in steps of 84; the smaller star
  // on top leaves an ink outline.
  for (int i = -2; i <= 2; ++i) {
    Vec2 centre{middle + static_cast<float>(i) * 84 * s, card.y + 160 * s};
    shapes::FillStar(context, centre, 40 * s, 19 * s, kInk);
    shapes::FillStar(context, centre, 33 * s, 15 * s, kSun);
  }
  pictures_.Draw(context, "A few stars help us a lot!", Px(30, s), false, kSoftInk, {middle, card.y + 235 * s});
  DrawButton(context, layout.rateButton, s, "Rate", true);
  DrawButton(context, layout.laterButton, s, "Later", false);
}

void RatePromptDialog::DrawButton(engine::DrawContext& context, const PixelRect& rect, float s, const char* label,
                                  bool primary) const {
  // Half the height gives round ends: a 92 high button has radius 46, and its 80 high inner face
  // gets 40.
  float radius = rect.h * 0.5f;
  shapes::FillRoundedRect(context, rect, radius, kInk);
  shapes::FillRoundedRect(context, Inset(rect, 6 * s), radius - 6 * s, primary ? kLeaf : kSky);
  pictures_.Draw(context, label, Px(44, s), true, primary ? kWhite : kInk, Middle(rect));
}

}  // namespace sdk
