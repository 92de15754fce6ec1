#include "engine/render/CameraZoom.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A camera still for fewer frames than this is taken to be zooming still (a frame drawn between
// two steps of a zoom on a fast display).
constexpr int kBetweenSteps = 2;
// A settling camera is drawn as ever after this long even if some pictures never come at its size
// (one that pulses, borrowing a neighbour's texture): a second.
constexpr int kLongestSettling = 60;
// Room for a canvas to grow in as the zoom goes on, so it is not made again every frame.
constexpr float kCanvasRoom = 1.3f;

float ScaleApart(float a, float b) {
  return std::abs(std::log(a / b));
}
}  // namespace

std::optional<CameraZoom::Drawing> CameraZoom::Drawn(float size, uint64_t frame) {
  if (opening_ != 0 && frame == frame_) return drawing_;
  if (opening_ == 0) opening_ = rested_ = last_ = size;
  frame_ = frame;
  stillFor_ = size == last_ ? stillFor_ + 1 : 0;
  last_ = size;
  if (stillFor_ == 0) atRest_ = false;
  const bool settling = stillFor_ >= kBetweenSteps;
  if (!atRest_ && settling && (picturesIn_ || stillFor_ >= kLongestSettling)) {
    atRest_ = true;
    rested_ = size;
  }
  picturesIn_ = false;
  if (atRest_) {
    LetCanvasGo();
    return drawing_ = std::nullopt;
  }
  return drawing_ = Drawing{CanvasSize(size), settling};
}

// The size the scene opened at has textures of every picture; the one last rested at has them of
// all it showed, so it serves while the camera shows less (zooms in from it). The nearer in scale;
// between two as near, the larger pictures (the smaller size), so the world is shrunk rather than
// blown up.
float CameraZoom::CanvasSize(float size) const {
  if (size > rested_) return opening_;
  const float fromRest = ScaleApart(size, rested_), fromOpening = ScaleApart(size, opening_);
  if (fromRest == fromOpening) return std::min(rested_, opening_);
  return fromRest < fromOpening ? rested_ : opening_;
}

SDL_Texture* CameraZoom::Canvas(SDL_Renderer* sdl, Uint32 format, int w, int h) {
  if (canvas_ && canvasSize_.x >= w && canvasSize_.y >= h) return canvas_;
  // A zoom in needs no more than its first canvas; one that outgrows it goes on growing.
  const float room = canvas_ ? kCanvasRoom : 1;
  LetCanvasGo();
  SDL_Point size{static_cast<int>(std::ceil(static_cast<float>(w) * room)),
                 static_cast<int>(std::ceil(static_cast<float>(h) * room))};
  canvas_ = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!canvas_) return nullptr;
  canvasSize_ = size;
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  return canvas_;
}

void CameraZoom::LetCanvasGo() {
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
  canvasSize_ = {};
}

}  // namespace engine
