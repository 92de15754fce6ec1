#pragma once
#include "engine/core/Vec2.h"

namespace engine {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// How the main camera maps world units onto the output: the letterboxed viewport keeps the
// camera's aspect on every window shape, never stretched.
struct CameraView {
  PixelRect viewport;    // output pixels, y down
  Vec2 center;           // world point at the middle of the viewport
  float orthographicSize = 5;  // half the visible height in world units

  float PixelsPerUnit() const { return viewport.h / (2 * orthographicSize); }
  Vec2 WorldToPixel(Vec2 world) const {
    float ppu = PixelsPerUnit();
    return {viewport.x + viewport.w * 0.5f + (world.x - center.x) * ppu,
            viewport.y + viewport.h * 0.5f - (world.y - center.y) * ppu};
  }
  Vec2 PixelToWorld(Vec2 pixel) const {
    float ppu = PixelsPerUnit();
    return {center.x + (pixel.x - viewport.x - viewport.w * 0.5f) / ppu,
            center.y - (pixel.y - viewport.y - viewport.h * 0.5f) / ppu};
  }
};

// The largest rectangle of the given aspect centred in an output of that size.
PixelRect Letterbox(int outputWidth, int outputHeight, float aspect);

}  // namespace engine
