#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Color.h"

namespace engine {

// One colour channel from 0..1 to SDL's 0..255, rounded, out-of-range values held at the ends.
inline Uint8 SdlChannel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

inline SDL_Color ToSdlColor(Color c) { return {SdlChannel(c.r), SdlChannel(c.g), SdlChannel(c.b), SdlChannel(c.a)}; }

// Sets the colour that SDL's fills draw with; opaque fills skip blending, which the software
// renderer of headless runs does much faster.
inline void SetSdlDrawColor(SDL_Renderer* sdl, Color c) {
  SDL_SetRenderDrawBlendMode(sdl, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl, SdlChannel(c.r), SdlChannel(c.g), SdlChannel(c.b), SdlChannel(c.a));
}

}  // namespace engine
