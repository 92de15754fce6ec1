#pragma once
#include "engine/render/CameraView.h"

namespace sdk {

// The stand-ins draw their dialogs in the game's reference units (1350 across the letterboxed
// game area), so they keep their proportions on every window shape.
inline constexpr float kReferenceWidth = 1350;

// Output pixels per reference unit.
inline float ReferenceScale(const engine::CameraView& view) { return view.viewport.w / kReferenceWidth; }

}  // namespace sdk
