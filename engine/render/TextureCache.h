#pragma once
#include <SDL.h>

#include <map>
#include <utility>

#include "engine/render/Sprite.h"

namespace engine {

// Rasterised pictures for one SDL renderer. An SVG is rasterised once per size step (steps of about
// 19% in width), so a pulsing button does not rasterise every frame and every picture stays crisp.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* sdl) : sdl_(sdl) {}
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  // A texture of the picture at least `pixelWidth` wide (PNGs at their own size); null if unreadable.
  SDL_Texture* Get(const Sprite& sprite, float pixelWidth);
  size_t Count() const { return textures_.size(); }

 private:
  SDL_Texture* Rasterise(const Sprite& sprite, int width, int height);

  SDL_Renderer* sdl_;
  std::map<std::pair<const Sprite*, int>, SDL_Texture*> textures_;
};

}  // namespace engine
