#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/render/FrameDamage.h"
#include "engine/render/PictureStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgBudget.h"

namespace engine {

namespace {
// A PNG of ours is far smaller; one beyond this is not read.
constexpr size_t kLargestPng = size_t{64} << 20;

SDL_Surface* StretchedTo(SDL_Surface* picture, int width, int height) {
  if (picture->w == width && picture->h == height) return picture;
  SDL_Surface* source =
      picture->format->BytesPerPixel == 4 ? picture : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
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

// Between these two the bytes of a pixel only trade the places of red and blue.
bool RedAndBlueSwapped(Uint32 a, Uint32 b) {
  return (a == SDL_PIXELFORMAT_ABGR8888 && b == SDL_PIXELFORMAT_ARGB8888) ||
         (a == SDL_PIXELFORMAT_ARGB8888 && b == SDL_PIXELFORMAT_ABGR8888);
}

// The picture's own pixels rewritten, rather than a converted copy beside them: a large picture's
// second copy was most of a worker's memory and a tenth of its time.
void SwapRedAndBlue(SDL_Surface* picture, Uint32 format) {
  for (int y = 0; y < picture->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; ++x)
      row[x] = (row[x] & 0xFF00FF00) | ((row[x] & 0xFF) << 16) | ((row[x] >> 16) & 0xFF);
  }
  // Nothing has been drawn from or onto the picture yet, so only its format says what it holds.
  if (SDL_PixelFormat* relabelled = SDL_AllocFormat(format)) {
    SDL_FreeFormat(picture->format);
    picture->format = relabelled;
  }
}

SDL_Surface* InFormat(SDL_Surface* picture, Uint32 format) {
  if (!picture || format == SDL_PIXELFORMAT_UNKNOWN || picture->format->format == format) return picture;
  if (RedAndBlueSwapped(picture->format->format, format)) {
    SwapRedAndBlue(picture, format);
    return picture;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, format, 0);
  SDL_FreeSurface(picture);
  return converted;
}

// The picture's file, whole, up to `most` bytes (one more tells it is beyond them); none when it
// cannot be read.
std::optional<std::string> FileBytes(const Sprite& sprite, size_t most) {
  SDL_RWops* rw = SDL_RWFromFile(sprite.File().c_str(), "rb");
  if (!rw) return std::nullopt;
  std::string bytes;
  char piece[16384];
  for (size_t got; bytes.size() <= most && (got = SDL_RWread(rw, piece, 1, sizeof piece)) > 0;)
    bytes.append(piece, got);
  SDL_RWclose(rw);
  return bytes;
}

// The drawing is judged before the rasteriser sees it.
SDL_Surface* RasterisedSvg(const std::string& document, const PictureKey& key) {
  if (std::string problem = SvgOverBudget(document); !problem.empty()) {
    SDL_SetError("the drawing is refused unread: %s", problem.c_str());
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, key.width, key.height) : nullptr;
  if (rw) SDL_RWclose(rw);
  return surface;
}

SDL_Surface* ReadPng(const std::string& bytes, const PictureKey& key) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* own = rw ? IMG_Load_RW(rw, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  return own ? StretchedTo(own, key.width, key.height) : nullptr;
}

bool AllOpaque(const SDL_Surface* picture, const SDL_Rect& area) {
  const Uint32 alpha = picture->format->Amask;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
    for (int x = area.x; x < area.x + area.w; ++x)
      if ((row[x] & alpha) != alpha) return false;
  }
  return true;
}

// A backdrop or a wall covers its whole rectangle but for the soft last pixel or two an edge that
// falls between pixels leaves. Copied without blending, that body is a plain copy of its rows, and
// stretched, SDL scales it straight into the frame rather than through a temporary surface of the
// size drawn. Pictures with transparent corners (nearly all the others) are told at their first row.
SDL_Rect OpaqueBody(const SDL_Surface* picture) {
  constexpr int kSoftEdge = 2;
  // Below this a blend costs less than the four more copies of the edges (small sprites by the
  // thousand showed it).
  constexpr int kSmallestBody = 64 * 64;
  if (picture->format->BytesPerPixel != 4 || !picture->format->Amask || picture->w * picture->h < kSmallestBody)
    return {0, 0, 0, 0};
  for (int inset = 0; inset <= kSoftEdge; ++inset) {
    SDL_Rect body{inset, inset, picture->w - 2 * inset, picture->h - 2 * inset};
    if (body.w <= 0 || body.h <= 0) break;
    if (AllOpaque(picture, body)) return body;
  }
  return {0, 0, 0, 0};
}
}  // namespace

namespace {
// The picture's file and what a stored picture of it at this size is known by.
struct Source {
  std::string bytes;
  StoredPictureId id;
};

std::optional<Source> SourceOf(const PictureKey& key, Uint32 format) {
  std::optional<std::string> bytes = FileBytes(*key.sprite, key.sprite->IsVector() ? kLargestSvg : kLargestPng);
  if (!bytes) return std::nullopt;
  StoredPictureId id{Fingerprint(bytes->data(), bytes->size()), key.width, key.height, format};
  return Source{std::move(*bytes), id};
}

Picture Made(const PictureKey& key, const std::string& bytes, Uint32 format) {
  Picture picture;
  const bool vector = key.sprite->IsVector();
  if (!vector && bytes.size() > kLargestPng) {
    picture.error = "the picture's file is too large";
    return picture;
  }
  picture.surface = InFormat(vector ? RasterisedSvg(bytes, key) : ReadPng(bytes, key), format);
  if (picture.surface)
    picture.opaqueBody = OpaqueBody(picture.surface);
  else
    picture.error = SDL_GetError();
  return picture;
}
}  // namespace

Picture ReadPicture(const PictureKey& key, Uint32 format, const PictureStore* store) {
  std::optional<Source> source = SourceOf(key, format);
  if (!source) return Picture{nullptr, {0, 0, 0, 0}, SDL_GetError()};
  if (std::optional<StoredPicture> stored = store ? store->Read(source->id) : std::nullopt)
    return Picture{stored->surface, stored->opaqueBody, "", true};
  Picture picture = Made(key, source->bytes, format);
  picture.stored = store && picture.surface && store->Write(source->id, *picture.surface, picture.opaqueBody);
  return picture;
}

std::optional<StoredPictureId> StoredIdOf(const PictureKey& key, Uint32 format) {
  std::optional<Source> source = SourceOf(key, format);
  if (!source) return std::nullopt;
  return source->id;
}

bool KeepInStore(const PictureKey& key, Uint32 format, const PictureStore& store) {
  std::optional<Source> source = SourceOf(key, format);
  if (!source) return false;
  if (store.Holds(source->id)) return true;
  Picture picture = Made(key, source->bytes, format);
  if (!picture.surface) return false;
  bool stored = store.Write(source->id, *picture.surface, picture.opaqueBody);
  SDL_FreeSurface(picture.surface);
  return stored;
}

SDL_Point PictureSizeOf(const PictureKey& key) {
  if (!key.sprite->IsVector()) return {key.width, key.height};
  // As the SVG reader scales: the picture kept whole inside the size asked for, rounded up.
  float w = static_cast<float>(key.sprite->PixelWidth()), h = static_cast<float>(key.sprite->PixelHeight());
  float scale = std::min(static_cast<float>(key.width) / w, static_cast<float>(key.height) / h);
  return {static_cast<int>(std::ceil(w * scale)), static_cast<int>(std::ceil(h * scale))};
}

void PrepareImageReaders() {
  IMG_Init(IMG_INIT_PNG);
}

}  // namespace engine
