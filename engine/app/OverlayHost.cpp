#include "engine/app/OverlayHost.h"

#include "engine/app/Overlay.h"
#include "engine/core/Services.h"

namespace engine {

bool OverlayHost::HoldsGame() const {
  for (const Overlay* o : overlays_)
    if (o->HoldsGame()) return true;
  return false;
}

void OverlayHost::Tick(float realStep, const Input& input, const CameraView& view) {
  // An overlay may remove itself while it is told of the frame.
  std::vector<Overlay*> overlays = overlays_;
  for (Overlay* o : overlays) o->Tick(realStep, input, view);
}

void OverlayHost::Draw(DrawContext& context) const {
  for (const Overlay* o : overlays_) o->Draw(context);
}

OverlayHost& GameOverlays() { return *CurrentServices().overlays; }

}  // namespace engine
