#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/core/Vec2.h"
#include "engine/render/Sprite.h"

namespace engine {

// Rasterised pictures for one SDL renderer. An SVG is rasterised at the pixel size it is drawn at,
// so the common draw is a 1:1 copy; a picture in motion (a pulsing button, a pop-in) borrows a
// texture within a quarter of its size instead of rasterising every frame. A scene's pictures are
// prepared while it loads, and those no loaded scene uses are let go.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* sdl) : sdl_(sdl) {}
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  // A texture of the picture drawn `pixelSize` big (PNGs at their own size); null if unreadable.
  SDL_Texture* Get(const Sprite& sprite, Vec2 pixelSize);
  // A new scene takes over: textures it does not ask for before ReleaseUnused are destroyed.
  void BeginScene() { ++scene_; }
  void ReleaseUnused();
  // How many times a picture has been rasterised, and the textures held now.
  int Rasterisations() const { return rasterisations_; }
  size_t Count() const { return textures_.size(); }

 private:
  // Picture, width, height in pixels (-1, -1 for a PNG at its own size).
  using Key = std::tuple<const Sprite*, int, int>;
  struct Entry {
    SDL_Texture* texture;
    uint64_t usedInScene;
  };
  Entry* Near(const Sprite& sprite, int width, int height);
  SDL_Texture* Rasterise(const Sprite& sprite, int width, int height);

  SDL_Renderer* sdl_;
  std::map<Key, Entry> textures_;
  uint64_t scene_ = 0;
  int rasterisations_ = 0;
};

}  // namespace engine
