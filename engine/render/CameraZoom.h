#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>

namespace engine {

// A camera's size from one drawn frame to the next. While it changes, every picture is wanted at a
// new size each frame, and SDL's software renderer stretches each copy pixel by pixel, blending
// (several times the cost of a 1:1 copy). So meanwhile the world is drawn 1:1, from textures its
// pictures already have, into a canvas, and the canvas stretched over the view in one unblended
// copy. Once the camera holds still its pictures are made at the new size, and as soon as they are
// in, the world is drawn as ever, crisp at its own size.
class CameraZoom {
 public:
  // How the world is drawn in a frame.
  struct Drawing {
    float size;     // the camera size the canvas is drawn for: its pictures are textures at it
    bool settling;  // the camera has stopped; its pictures at the new size are still being made
  };

  CameraZoom() = default;
  // A camera copied (an instantiated one) starts still, with no canvas.
  CameraZoom(const CameraZoom&) {}
  CameraZoom& operator=(const CameraZoom&) = delete;
  ~CameraZoom() { LetCanvasGo(); }

  // Frame `frame` is drawn at `size`: into a canvas, or (none) as it is. Asked again in the same
  // frame, the same answer.
  std::optional<Drawing> Drawn(float size, uint64_t frame);
  // While settling: every picture drawn had a texture of its own size, so the next frame can do
  // without the canvas.
  void PicturesIn() { picturesIn_ = true; }
  // A canvas of the format at least `w` by `h` pixels, kept until the camera is at rest; null when
  // SDL cannot make one.
  SDL_Texture* Canvas(SDL_Renderer* sdl, Uint32 format, int w, int h);

 private:
  float CanvasSize(float size) const;
  void LetCanvasGo();

  float opening_ = 0;  // none drawn yet
  float last_ = 0;
  float rested_ = 0;  // the size last drawn at rest
  int stillFor_ = 0;  // frames
  bool atRest_ = true;
  bool picturesIn_ = false;
  uint64_t frame_ = 0;
  std::optional<Drawing> drawing_;
  SDL_Texture* canvas_ = nullptr;
  SDL_Point canvasSize_{};
};

}  // namespace engine
