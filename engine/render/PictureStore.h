#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

// What a stored picture was made from and at: its source file's bytes, the size asked for and the
// pixel format. Another drawing, size or format is another picture.
struct StoredPictureId {
  uint64_t content;
  int width;
  int height;
  Uint32 format;
};

// A picture read back from the store.
struct StoredPicture {
  SDL_Surface* surface;  // the caller's to free
  SDL_Rect opaqueBody;
};

// Memory to unpack a stored picture's rows into.
struct PixelRows {
  void* pixels;
  int pitch;
};

// Pictures made before, kept in a folder on disk (the user's cache), so a later start reads a
// picture in a fraction of the time rasterising it takes, and a picture let go of while the game
// runs can come back as quickly. Each is one file, written whole under a temporary name and then
// renamed, so a reader never sees half of one, and two games can share the folder. A file that is
// damaged or not what its name says is not used. Safe to use from several threads at once.
class PictureStore {
 public:
  // The folder is made if missing. Beyond `mostBytes`, the oldest files are removed as it opens.
  explicit PictureStore(std::filesystem::path folder, uintmax_t mostBytes = kMostBytes);

  // Whether the folder can be used at all; when not, nothing is read or written.
  bool Usable() const { return usable_; }

  std::optional<StoredPicture> Read(const StoredPictureId& id) const;
  // The same into memory `place` gives for the picture's size (a texture's own, so the pixels are not
  // copied twice); its opaque body, or nothing when it is not there, is damaged, or `place` gives none.
  // What `place` gave may hold part of the picture then.
  std::optional<SDL_Rect> ReadInto(const StoredPictureId& id,
                                   const std::function<std::optional<PixelRows>(int w, int h)>& place) const;
  // Whether a file for the picture is there (it may still turn out damaged when read).
  bool Holds(const StoredPictureId& id) const;
  // False when it could not be written (the picture is then not in the store).
  bool Write(const StoredPictureId& id, const SDL_Surface& picture, const SDL_Rect& opaqueBody) const;

  static constexpr uintmax_t kMostBytes = uintmax_t{96} << 20;

 private:
  std::filesystem::path FileOf(const StoredPictureId& id) const;
  void TrimTo(uintmax_t mostBytes);

  std::filesystem::path folder_;
  bool usable_ = false;
};

// Whether a picture this large is worth its memory only while shown, and read back from the store
// when shown again. Small ones come by the dozen (a keyboard's keys): reading each back would cost
// more than its memory is worth.
inline bool WorthReadingBack(int width, int height) {
  constexpr int64_t kSmallest = 256 * 256;
  return int64_t{width} * height >= kSmallest;
}

// Where this platform keeps a store of the user's: on the desktop $XDG_CACHE_HOME/busyoffice/pictures
// (else ~/.cache/busyoffice/pictures); none in a browser page, whose files are memory of its own.
std::optional<std::filesystem::path> UserPictureStoreFolder();

}  // namespace engine
