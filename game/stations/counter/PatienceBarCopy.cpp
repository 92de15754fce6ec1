/*
 * Draws a second patience bar from the height of the real one, read anew at each draw.
 */
#include "game/stations/counter/PatienceBarCopy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stations/counter/PatienceBar.h"

namespace game {

// A bar 1.05 high gives 1.05 / 2.1 = 0.5. The clamp keeps other heights within 0 to 1, and a
// missing bar counts as empty.
float PatienceBarCopy::Fullness() const {
  const auto* shown = bar ? bar->GetComponent<engine::SpriteRenderer>() : nullptr;
  return shown ? std::clamp(shown->size.y / kFullPatienceBar, 0.0f, 1.0f) : 0;
}

void PatienceBarCopy::DrawUi(engine::DrawContext& context, const engine::UiPlacement& placement) const {
  const float width = Fullness() * (placement.max.x - placement.min.x) * placement.PixelScale();
  if (!sprite || width <= 0) return;
  const engine::PixelRect whole = placement.PixelBounds();
  context.DrawSpritePixels(*sprite, {whole.x, whole.y, width, whole.h}, 0, color);  // never turned
}

}  // namespace game
