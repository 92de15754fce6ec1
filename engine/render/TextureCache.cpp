#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr int kMaxSize = 4096;
// How far a borrowed texture's size may be from the drawn size (a quarter either way).
constexpr float kBorrow = 1.25f;

bool Close(int have, int want) { return have <= want * kBorrow && want <= have * kBorrow; }
}  // namespace

TextureCache::~TextureCache() {
  for (auto& [key, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, Vec2 pixelSize) {
  int width = -1, height = -1;
  if (sprite.IsVector()) {
    width = std::clamp(static_cast<int>(std::lround(pixelSize.x)), 1, kMaxSize);
    height = std::clamp(static_cast<int>(std::lround(pixelSize.y)), 1, kMaxSize);
  }
  Key key{&sprite, width, height};
  auto it = textures_.find(key);
  Entry* entry = it != textures_.end() ? &it->second : nullptr;
  if (!entry && width > 0) entry = Near(sprite, width, height);
  if (!entry) {
    SDL_Texture* texture = width > 0 ? Rasterise(sprite, width, height)
                                     : Rasterise(sprite, sprite.PixelWidth(), sprite.PixelHeight());
    entry = &textures_.emplace(key, Entry{texture, scene_}).first->second;
  }
  entry->usedInScene = scene_;
  return entry->texture;
}

// The closest texture of the picture within borrowing distance: the next larger first, so it stays crisp.
TextureCache::Entry* TextureCache::Near(const Sprite& sprite, int width, int height) {
  auto next = textures_.lower_bound(Key{&sprite, width, height});
  if (next != textures_.end() && std::get<0>(next->first) == &sprite && Close(std::get<1>(next->first), width) &&
      Close(std::get<2>(next->first), height))
    return &next->second;
  if (next == textures_.begin()) return nullptr;
  auto below = std::prev(next);
  if (std::get<0>(below->first) == &sprite && Close(std::get<1>(below->first), width) &&
      Close(std::get<2>(below->first), height))
    return &below->second;
  return nullptr;
}

void TextureCache::ReleaseUnused() {
  std::erase_if(textures_, [&](const auto& item) {
    const Entry& entry = item.second;
    if (entry.usedInScene == scene_) return false;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    return true;
  });
}

SDL_Texture* TextureCache::Rasterise(const Sprite& sprite, int width, int height) {
  ++rasterisations_;
  SDL_RWops* rw = SDL_RWFromFile(sprite.File().c_str(), "rb");
  SDL_Surface* surface = nullptr;
  if (rw) surface = sprite.IsVector() ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    Log::Error(sprite.File().string() + ": cannot draw the picture: " + IMG_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl_, surface);
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

}  // namespace engine
