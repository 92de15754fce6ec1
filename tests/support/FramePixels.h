#pragma once
// What the game shows: every pixel of its output, to compare one frame with another.
#include <SDL.h>

#include <vector>

#include "engine/app/Harness.h"

namespace test_support {

inline std::vector<Uint32> FramePixels(engine::Harness& game) {
  SDL_Renderer* sdl = game.Game().GetRenderer()->Sdl();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
  return pixels;
}

}  // namespace test_support
