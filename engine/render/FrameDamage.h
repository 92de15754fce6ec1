#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/CameraView.h"

namespace engine {

// What a frame drew, as one fingerprint and the pixels it can touch for each draw, held against
// the last frame's: where the two differ is all that needs drawing again. On a window whose pixels
// stay put between frames (SDL's software renderer), an idle menu with one pulsing button redraws
// the button, not the screen, and a frame that changes nothing is not drawn or shown at all.
class FrameDamage {
 public:
  void Begin();
  // `whole`: the draw must not be cut by the region, as a stretched or turned copy would come out
  // sampled differently (so it is drawn again whole wherever any of it is drawn again).
  void Add(uint64_t fingerprint, const PixelRect& bounds, bool whole = false);
  // The region to draw again: none when this frame draws what the last one did; the whole output
  // after RedrawAll or when the output's size changed.
  std::optional<SDL_Rect> Finish(int outputWidth, int outputHeight);
  // The pixels shown may no longer be the last frame's (the window was uncovered, resized, restored).
  void RedrawAll() { everything_ = true; }

 private:
  struct Draw {
    uint64_t fingerprint;
    SDL_Rect bounds;
    bool whole;
    bool operator==(const Draw& other) const {
      return fingerprint == other.fingerprint && SDL_RectEquals(&bounds, &other.bounds);
    }
  };

  void TakeInWholeDraws(SDL_Rect& region) const;

  std::vector<Draw> last_;
  std::vector<Draw> current_;
  int width_ = 0;
  int height_ = 0;
  bool everything_ = true;
};

// A fingerprint of the bytes of draw parameters, chained from `seed`.
uint64_t Fingerprint(const void* data, size_t size, uint64_t seed = 14695981039346656037ull);

// Textures are told apart by a number given when they are made, never reused: a new texture may
// come at the address of one destroyed, with other pixels.
void NumberTexture(SDL_Texture* texture);
uint64_t TextureNumber(SDL_Texture* texture);

}  // namespace engine
