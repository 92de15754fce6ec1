/*
 * Draws a one-line warning across the bottom of the view while the settings store reports a
 * problem, and nothing otherwise. The store is asked again at each draw, but the rendered text is
 * kept between draws and made anew only when its wording or size changes.
 */
#include "engine/app/SaveProblemNotice.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/storage/SettingsStore.h"
#include "engine/ui/Fonts.h"

namespace engine {

namespace {
// In words for the grown-up watching; the log has the file names and the reasons.
const char* Message(const SettingsStore& settings) {
  // Failing saves win when both problems exist, since that loss is still going on.
  if (!settings.SaveProblem().empty()) return "Progress is not being saved";
  if (!settings.ReadProblem().empty()) return "The saved progress could not all be read. The old file is kept.";
  return nullptr;
}
}  // namespace

void SaveProblemNotice::Draw(DrawContext& context) const {
  const char* message = Message(settings_);
  if (!message) return;
  const PixelRect& viewport = context.View().viewport;
  const int textHeight = std::max(12, static_cast<int>(viewport.h / 30));
  // A failed render leaves `picture_` null, so the next draw tries again.
  if (!picture_ || pictureHeight_ != textHeight || pictureMessage_ != message) {
    TTF_Font* font = GameFont(textHeight, true);
    if (!font) return;
    picture_ = TakeSurfaceAsTexture(context.Sdl(), TTF_RenderUTF8_Blended(font, message, {255, 255, 255, 255}));
    pictureHeight_ = textHeight;
    pictureMessage_ = message;
    if (!picture_) return;
  }
  // A picture 40 pixels high gets a strip of 56; its top sits 47.6 above the bottom edge, leaving
  // 8.4 above the text and 7.6 below.
  const float stripHeight = static_cast<float>(picture_->height) * 1.4f;
  context.FillRectPixels({viewport.x, viewport.y + viewport.h - stripHeight, viewport.w, stripHeight},
                         {0.6f, 0.1f, 0.1f, 0.85f});
  const float width = std::min(static_cast<float>(picture_->width), viewport.w);
  context.DrawTexturePixels(picture_->texture,
                            {viewport.x + (viewport.w - width) / 2, viewport.y + viewport.h - stripHeight * 0.85f,
                             width, static_cast<float>(picture_->height)},
                            0, {1, 1, 1, 1});
}

}  // namespace engine
