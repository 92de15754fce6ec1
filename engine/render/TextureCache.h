#pragma once
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Sprite.h"

namespace engine {

// Rasterised pictures for one SDL renderer. An SVG is rasterised at the pixel size it is drawn at,
// so the common draw is a 1:1 copy; a picture in motion (a pulsing button, a pop-in) borrows a
// texture within a quarter of its size instead of rasterising every frame. A scene's pictures are
// prepared all at once before its first drawn frame (hidden ones on a helper thread while it runs),
// and those the new scene does not use are let go.
class TextureCache {
 public:
  // When a requested picture is needed: in the scene's first frame, or only once it is shown.
  enum class Need { Now, Later };

  explicit TextureCache(SDL_Renderer* sdl) : sdl_(sdl) {}
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  // A texture of the picture drawn `pixelSize` big (PNGs at their own size); null if unreadable.
  SDL_Texture* Get(const Sprite& sprite, Vec2 pixelSize);

  // A new scene takes over: textures it does not request before ReleaseUnused are destroyed.
  void BeginScene();
  void Request(const Sprite& sprite, Vec2 pixelSize, Need need);
  void ReleaseUnused();
  // Rasterises the pictures needed now on two cores and returns when they are ready; those needed
  // later go on rasterising behind the game's frames.
  void RasteriseRequested();
  // Takes in what the helper thread has finished, without waiting for it.
  void CollectFinished();

  // How many pictures have been made into textures (an SVG rasterised, a PNG read), and the textures
  // held now.
  int Rasterisations() const { return rasterisations_; }
  size_t Count() const { return textures_.size(); }

 private:
  // Picture, width, height in pixels (-1, -1 for a PNG at its own size).
  using Key = std::tuple<const Sprite*, int, int>;
  struct Entry {
    SDL_Texture* texture;
    uint64_t usedInScene;
  };
  struct Picture {
    SDL_Surface* surface = nullptr;
    std::string error;  // SDL keeps its error text per thread, so it travels with the picture
  };

  static Key KeyOf(const Sprite& sprite, Vec2 pixelSize);
  // An SVG at the given size, or a PNG at its own. SVGs are safe on any thread: their reader keeps
  // no state between calls.
  static Picture ReadPicture(const Key& key);
  // Every SVG of `keys` on `threads` threads, the largest first, until `cancel` (if any) is set.
  static std::vector<Picture> ReadPictures(const std::vector<Key>& keys, unsigned threads,
                                           const std::atomic<bool>* cancel);
  Entry* Find(const Key& key);
  Entry* Near(const Sprite& sprite, int width, int height);
  void Add(const Key& key, Picture picture);
  // Waits for the helper thread and takes in its pictures.
  void FinishLater();

  SDL_Renderer* sdl_;
  std::map<Key, Entry> textures_;
  std::vector<Key> now_;
  std::vector<Key> later_;
  std::vector<Key> inFlight_;
  std::future<std::vector<Picture>> inFlightPictures_;
  std::atomic<bool> cancelLater_{false};
  uint64_t scene_ = 0;
  int rasterisations_ = 0;
};

}  // namespace engine
