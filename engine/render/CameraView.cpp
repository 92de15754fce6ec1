/*
 * Fits the largest rectangle of an aspect into an output: 1600 by 800 at 1.5 gives 1200 by 800
 * between 200-pixel bars.
 */
#include "engine/render/CameraView.h"

namespace engine {

PixelRect Letterbox(int outputWidth, int outputHeight, float aspect) {
  float w = static_cast<float>(outputWidth), h = static_cast<float>(outputHeight);
  if (aspect <= 0 || w <= 0 || h <= 0) return {0, 0, w, h};
  if (w / h > aspect) {
    float fitted = h * aspect;
    return {(w - fitted) * 0.5f, 0, fitted, h};
  }
  float fitted = w / aspect;
  return {0, (h - fitted) * 0.5f, w, fitted};
}

}  // namespace engine
