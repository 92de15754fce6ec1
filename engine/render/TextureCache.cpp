#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr float kStep = 1.1892071f;  // 2^(1/4)
constexpr int kMaxSize = 4096;

// The steps from 8 pixels up to kMaxSize; a wider drawing (a huge scale) uses the largest.
const float kLargestStep = std::ceil(std::log(kMaxSize / 8.0f) / std::log(kStep));

int SizeStep(float pixelWidth) {
  if (!(pixelWidth > 8)) return 0;
  return static_cast<int>(std::min(std::ceil(std::log(pixelWidth / 8) / std::log(kStep)), kLargestStep));
}
}  // namespace

TextureCache::~TextureCache() {
  for (auto& [key, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, float pixelWidth) {
  int step = sprite.IsVector() ? SizeStep(pixelWidth) : -1;
  auto key = std::make_pair(&sprite, step);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  int width = sprite.PixelWidth(), height = sprite.PixelHeight();
  if (step >= 0) {
    width = std::clamp(static_cast<int>(std::ceil(8 * std::pow(kStep, step))), 1, kMaxSize);
    height = std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * sprite.PixelHeight() / sprite.PixelWidth())));
  }
  SDL_Texture* texture = Rasterise(sprite, width, height);
  textures_[key] = texture;
  return texture;
}

SDL_Texture* TextureCache::Rasterise(const Sprite& sprite, int width, int height) {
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
