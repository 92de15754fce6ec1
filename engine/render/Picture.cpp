#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
SDL_Surface* StretchedTo(SDL_Surface* picture, int width, int height) {
  if (picture->w == width && picture->h == height) return picture;
  SDL_Surface* source = picture->format->BytesPerPixel == 4
                            ? picture
                            : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* stretched =
      source ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format) : nullptr;
  if (stretched) {
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    if (SDL_SoftStretchLinear(source, nullptr, stretched, nullptr) != 0) {
      SDL_FreeSurface(stretched);
      stretched = nullptr;
    }
  }
  if (source && source != picture) SDL_FreeSurface(source);
  SDL_FreeSurface(picture);
  return stretched;
}
SDL_Surface* InFormat(SDL_Surface* picture, Uint32 format) {
  if (!picture || format == SDL_PIXELFORMAT_UNKNOWN || picture->format->format == format) return picture;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, format, 0);
  SDL_FreeSurface(picture);
  return converted;
}
}  // namespace

Picture ReadPicture(const PictureKey& key, Uint32 format) {
  Picture picture;
  if (SDL_RWops* rw = SDL_RWFromFile(key.sprite->File().c_str(), "rb")) {
    if (key.sprite->IsVector()) {
      picture.surface = IMG_LoadSizedSVG_RW(rw, key.width, key.height);
    } else if (SDL_Surface* own = IMG_Load_RW(rw, 0)) {
      picture.surface = StretchedTo(own, key.width, key.height);
    }
    SDL_RWclose(rw);
  }
  picture.surface = InFormat(picture.surface, format);
  if (!picture.surface) picture.error = SDL_GetError();
  return picture;
}

SDL_Point PictureSizeOf(const PictureKey& key) {
  if (!key.sprite->IsVector()) return {key.width, key.height};
  // As the SVG reader scales: the picture kept whole inside the size asked for, rounded up.
  float w = static_cast<float>(key.sprite->PixelWidth()), h = static_cast<float>(key.sprite->PixelHeight());
  float scale = std::min(static_cast<float>(key.width) / w, static_cast<float>(key.height) / h);
  return {static_cast<int>(std::ceil(w * scale)), static_cast<int>(std::ceil(h * scale))};
}

void PrepareImageReaders() { IMG_Init(IMG_INIT_PNG); }

}  // namespace engine
