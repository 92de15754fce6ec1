/*
 * Draws a warning strip at the bottom of the view while the settings store reports a save problem,
 * keeping the rendered text as a texture until its size changes.
 */
#include "engine/app/SaveProblemNotice.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/storage/SettingsStore.h"
#include "engine/ui/Fonts.h"

namespace engine {

void SaveProblemNotice::Draw(DrawContext& context) const {
  if (settings_.SaveProblem().empty()) return;
  const PixelRect& viewport = context.View().viewport;
  // A view 900 pixels high gives 30; one under 390 gets the floor of 12.
  const int textHeight = std::max(12, static_cast<int>(viewport.h / 30));
  if (!picture_ || pictureHeight_ != textHeight) {
    TTF_Font* font = GameFont(textHeight, true);
    if (!font) return;
    picture_ = TakeSurfaceAsTexture(context.Sdl(),
                                    TTF_RenderUTF8_Blended(font, "Progress is not being saved", {255, 255, 255, 255}));
    pictureHeight_ = textHeight;
    if (!picture_) return;
  }
  // For a picture 40 pixels high the strip is 56, and the text starts 47.6 above the bottom,
  // leaving about 8 above and below it.
  const float stripHeight = static_cast<float>(picture_->height) * 1.4f;
  context.FillRectPixels({viewport.x, viewport.y + viewport.h - stripHeight, viewport.w, stripHeight},
                         {0.6f, 0.1f, 0.1f, 0.85f});
  // Text wider than the view is squeezed to its width but keeps its height.
  const float width = std::min(static_cast<float>(picture_->width), viewport.w);
  context.DrawTexturePixels(picture_->texture,
                            {viewport.x + (viewport.w - width) / 2, viewport.y + viewport.h - stripHeight * 0.85f,
                             width, static_cast<float>(picture_->height)},
                            0, {1, 1, 1, 1});
}

}  // namespace engine
