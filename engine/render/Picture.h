#pragma once
#include <SDL.h>

#include <compare>
#include <optional>
#include <string>

namespace engine {

class Sprite;

// One picture at one drawn size in pixels: what the texture cache holds a texture of.
struct PictureKey {
  const Sprite* sprite;  // sprites live for the whole run, so any thread may read them
  int width;
  int height;
  auto operator<=>(const PictureKey&) const = default;
};

// A picture's pixels, or why it could not be read.
struct Picture {
  SDL_Surface* surface = nullptr;
  // The rectangle every pixel inside of is opaque (the whole picture less its soft edge, for a
  // backdrop): that part of its texture is copied without blending. Empty for most pictures.
  SDL_Rect opaqueBody{0, 0, 0, 0};
  std::string error;    // SDL keeps its error text per thread, so it travels with the picture
  bool stored = false;  // in the picture store, so it can be read again rather than made
};

class PictureStore;
struct StoredPictureId;

// Makes the picture at its key's size in the renderer's own pixel format (SDL_PIXELFORMAT_UNKNOWN:
// as read): an SVG rasterised, a PNG read and, where it is drawn at another size, stretched once
// with the linear filter the renderer would have used on every draw. With a store, a picture made
// before from the same file at the same size is read from it, and one made now is kept in it. Safe on any thread once
// PrepareImageReaders has run on the game's thread, so worker threads do all the work a texture
// needs but the copy into it.
Picture ReadPicture(const PictureKey& key, Uint32 format = SDL_PIXELFORMAT_UNKNOWN,
                    const PictureStore* store = nullptr);
// What the picture is known by in a store; none when its file cannot be read.
std::optional<StoredPictureId> StoredIdOf(const PictureKey& key, Uint32 format);
// Makes the picture into the store, unless it is there already; false when it could not be kept
// there (it is not in the store then).
bool KeepInStore(const PictureKey& key, Uint32 format, const PictureStore& store);
// The size ReadPicture makes the picture at: its key's size, but for an SVG the whole pixels its
// own shape fills within that size.
SDL_Point PictureSizeOf(const PictureKey& key);
// The image readers set themselves up on first use, which only one thread may do.
void PrepareImageReaders();

}  // namespace engine
