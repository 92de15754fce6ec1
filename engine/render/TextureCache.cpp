#include "engine/render/TextureCache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/FrameDamage.h"

namespace engine {

namespace {
constexpr int kMaxSize = 4096;
// How far a borrowed texture's size may be from the drawn size (a quarter either way).
constexpr float kBorrow = 1.25f;
// A size held this many frames in a row is one the picture rests at (after a zoom, a pop-in that
// settled a little off its own size): it gets a texture of its own, so it is copied 1:1 again.
constexpr uint64_t kRestFrames = 12;
// A texture made while the scene runs is let go of once it has not been drawn for this many frames.
constexpr uint64_t kKeepUndrawn = 120;
// And a texture of a picture drawn at another size instead (a zoom's) soon after: one drawn at two
// sizes at once (two of it on screen) has both drawn every frame. This holds for the sizes the scene
// prepared too, where they can be read back from the store: keeping them through a zoom, for its
// way back, cost as much memory as the zoom saves of frame time.
constexpr uint64_t kKeepSuperseded = 2;

bool Close(int have, int want, float farthest) {
  return have <= want * farthest && want <= have * farthest;
}

PictureKey KeyOf(const Sprite& sprite, Vec2 pixelSize) {
  return {&sprite, std::clamp(static_cast<int>(std::lround(pixelSize.x)), 1, kMaxSize),
          std::clamp(static_cast<int>(std::lround(pixelSize.y)), 1, kMaxSize)};
}

// The format SDL would convert a picture with alpha to when making it a texture.
// SDL's software renderer keeps a texture as a surface and locks a streaming one in place.
bool TexturesAreMemory(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  return sdl && SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Uint32 TextureFormatOf(SDL_Renderer* sdl) {
  // Pictures made before there is a renderer are converted when they become textures, should it differ.
  if (!sdl) return SDL_PIXELFORMAT_ARGB8888;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl, &info) != 0) return SDL_PIXELFORMAT_UNKNOWN;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (Uint32 f = info.texture_formats[i]; !SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f)) return f;
  return SDL_PIXELFORMAT_UNKNOWN;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* sdl)
    : sdl_(sdl), format_(TextureFormatOf(sdl)), texturesAreMemory_(TexturesAreMemory(sdl)) {
  PrepareImageReaders();
#ifdef __GLIBC__
  // A picture freed goes straight back to the system. Left to itself the allocator raises this
  // threshold after the first large block is freed and keeps later pictures in its heaps (one for
  // each worker thread), where their memory stays with the game after they are let go.
  // Blocks from this size on (a picture of 180 by 180 pixels) are mappings of their own.
  constexpr int kOwnMappingFrom = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

void TextureCache::KeepPicturesIn(const std::filesystem::path& folder) {
  auto store = std::make_unique<PictureStore>(folder);
  if (!store->Usable()) {
    Log::Info("Pictures are made afresh each start: cannot keep them in " + folder.string());
    return;
  }
  store_ = std::move(store);
}

void TextureCache::Attach(SDL_Renderer* sdl) {
  sdl_ = sdl;
  format_ = TextureFormatOf(sdl);
  texturesAreMemory_ = TexturesAreMemory(sdl);
}

TextureCache::~TextureCache() {
  BeginScene();
  DestroyLeaving(std::chrono::steady_clock::time_point::max());
  for (auto& [key, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, Vec2 pixelSize) {
  PictureKey key = KeyOf(sprite, pixelSize);
  auto own = textures_.find(key);
  Entry* entry = own != textures_.end() ? &own->second : Near(key, kBorrow);
  // Further than borrowing distance the nearest texture it has is drawn, stretched, until the picture
  // comes to rest: a zoom must not stall a window's frame on a large picture, and each of its steps
  // made in turn would hold several large pictures at once.
  if (!entry) entry = Near(key, kMaxSize);
  if (entry && own == textures_.end() && WantsOwn(key)) {
    if (behindFrames_) {
      MakeBehind(key);
    } else {
      MakeOnTheSpot(key);
      entry = &textures_.at(key);
    }
  }
  if (!entry) {
    // A picture the workers have not reached is not waited for: their whole batch could take a
    // while, and this one picture is quick. Their copy is dropped if it comes to the same size.
    // One kept in the store (hidden until now) is read back from it.
    MakeOnTheSpot(key);
    entry = &textures_.at(key);
  }
  entry->usedInScene = scene_;
  entry->drawnInFrame = frame_;
  return entry->texture;
}

// Each size is noted in the frames it is wanted in; only one the picture rests at is made.
bool TextureCache::WantsOwn(const PictureKey& key) {
  auto [it, fresh] = wanted_.try_emplace(key, Wanted{frame_, frame_});
  Wanted& wanted = it->second;
  if (!fresh && wanted.last + 1 < frame_) wanted.since = frame_;
  wanted.last = frame_;
  return frame_ - wanted.since >= kRestFrames;
}

void TextureCache::MakeBehind(const PictureKey& key) {
  if (std::find(behindQueue_.begin(), behindQueue_.end(), key) != behindQueue_.end()) return;
  behindQueue_.push_back(key);
  if (!behind_) StartBehind();
}

// One batch at a time, of the sizes still wanted: a zoom's earlier steps are not made once it has
// moved on.
void TextureCache::StartBehind() {
  std::erase_if(behindQueue_, [&](const PictureKey& key) {
    auto it = wanted_.find(key);
    return textures_.contains(key) || it == wanted_.end() || it->second.last + 1 < frame_;
  });
  if (behindQueue_.empty()) return;
  // The sizes pictures rest at are drawn as soon as they are in: where a texture can be filled in
  // place, large ones only go into the store, to be read back from it straight into their textures.
  const auto into = texturesAreMemory_ ? PictureBatch::Later::IntoStore : PictureBatch::Later::Textures;
  behind_ = std::make_unique<PictureBatch>(std::vector<PictureKey>{}, std::exchange(behindQueue_, {}), format_,
                                           store_.get(), into);
}

SDL_Rect TextureCache::OpaqueBodyOf(SDL_Texture* texture) const {
  auto it = opaqueBodies_.find(texture);
  return it != opaqueBodies_.end() ? it->second : SDL_Rect{0, 0, 0, 0};
}

void TextureCache::NextFrame() {
  LetGoOfUndrawn();
  // A window destroys what it let go of a slice of a frame at a time as it takes in pictures; a
  // fixed-step run takes them in only as a scene starts, and its frames' times do not matter.
  if (!behindFrames_) DestroyLeaving(std::chrono::steady_clock::time_point::max());
  ++frame_;
  std::erase_if(wanted_, [&](const auto& item) { return item.second.last + 1 < frame_; });
}

// The textures of one picture sit side by side in the map, so one walk sees, for each picture,
// whether it was drawn this frame at all.
void TextureCache::LetGoOfUndrawn() {
  for (auto first = textures_.begin(); first != textures_.end();) {
    auto end = first;
    bool drawnNow = false;
    for (; end != textures_.end() && end->first.sprite == first->first.sprite; ++end)
      drawnNow = drawnNow || end->second.drawnInFrame == frame_;
    for (auto it = first; it != end;) {
      const Entry& entry = it->second;
      const uint64_t keep = drawnNow ? kKeepSuperseded : kKeepUndrawn;
      if (!Replaceable(it->first, entry) || entry.drawnInFrame + keep >= frame_) {
        ++it;
        continue;
      }
      if (entry.texture) leaving_.push_back(entry.texture);
      it = textures_.erase(it);
    }
    first = end;
  }
}

void TextureCache::BeginScene() {
  // What the old scene kept for later is not worth waiting for now.
  if (batch_) {
    batch_->Cancel();
    stopping_.push_back(std::move(batch_));
  }
  if (behind_) {
    behind_->Cancel();
    stopping_.push_back(std::move(behind_));
  }
  behindQueue_.clear();
  wanted_.clear();
  prepared_.clear();
  DestroyMadeAhead();
  for (FinishedPicture& f : arrived_)
    if (f.picture.surface) SDL_FreeSurface(f.picture.surface);
  arrived_.clear();
  toReadBack_.clear();
  nowWaiting_ = 0;
  ++scene_;
}

void TextureCache::Request(const Sprite& sprite, Vec2 pixelSize, Need need) {
  PictureKey key = KeyOf(sprite, pixelSize);
  prepared_.insert(key);
  if (Entry* kept = Find(key)) {
    kept->madeInScene = false;
    return;
  }
  if (std::find(now_.begin(), now_.end(), key) != now_.end()) return;
  auto later = std::find(later_.begin(), later_.end(), key);
  if (need == Need::Now) {
    if (later != later_.end()) later_.erase(later);
    now_.push_back(key);
  } else if (later == later_.end()) {
    later_.push_back(key);
  }
}

void TextureCache::ReleaseUnused() {
  std::erase_if(textures_, [&](const auto& item) {
    const Entry& entry = item.second;
    if (entry.usedInScene == scene_) return false;
    if (entry.texture) leaving_.push_back(entry.texture);
    return true;
  });
}

// Destroying a large texture hands its memory back to the system, which takes a while: all of a
// scene's at once made a long frame. At least one goes each time.
void TextureCache::DestroyLeaving(std::chrono::steady_clock::time_point until) {
  while (!leaving_.empty()) {
    opaqueBodies_.erase(leaving_.back());
    SDL_DestroyTexture(leaving_.back());
    leaving_.pop_back();
    if (std::chrono::steady_clock::now() >= until) break;
  }
}

void TextureCache::StartRequested() {
  nowWaiting_ = now_.size();
  toMakeAhead_.assign(now_.begin(), now_.end());
  batch_ = std::make_unique<PictureBatch>(std::exchange(now_, {}), std::exchange(later_, {}), format_, store_.get());
}

bool TextureCache::CollectFinished(std::chrono::steady_clock::time_point until) {
  std::erase_if(stopping_, [](const std::unique_ptr<PictureBatch>& b) { return b->Stopped(); });
  if (batch_) {
    bool allFinished = batch_->AllFinished();
    for (FinishedPicture& f : batch_->TakeFinished()) arrived_.push_back(std::move(f));
    if (allFinished) batch_.reset();
  }
  if (behind_) {
    bool allFinished = behind_->AllFinished();
    for (FinishedPicture& f : behind_->TakeFinished()) {
      if (f.picture.surface || !f.picture.stored)
        arrived_.push_back(std::move(f));
      else
        toReadBack_.push_back(f.key);
    }
    if (allFinished) {
      behind_.reset();
      StartBehind();
    }
  }
  DestroyLeaving(until);
  bool madeNow = false;
  while (!arrived_.empty() && std::chrono::steady_clock::now() < until) {
    FinishedPicture f = std::move(arrived_.front());
    arrived_.pop_front();
    if (f.picture.surface || !f.picture.stored) Add(f.key, std::move(f.picture));
    if (f.neededNow) {
      --nowWaiting_;
      madeNow = true;
    }
  }
  while (!toReadBack_.empty() && std::chrono::steady_clock::now() < until) {
    PictureKey key = toReadBack_.front();
    toReadBack_.pop_front();
    if (!textures_.contains(key)) MakeOnTheSpot(key);
  }
  MakeAhead(until);
  return nowWaiting_ > 0 || madeNow;
}

// Only once the old scene's textures are gone, so the two scenes' are never held at once.
void TextureCache::MakeAhead(std::chrono::steady_clock::time_point until) {
  if (nowWaiting_ == 0 || format_ == SDL_PIXELFORMAT_UNKNOWN) toMakeAhead_.clear();
  while (leaving_.empty() && !toMakeAhead_.empty() && std::chrono::steady_clock::now() < until) {
    PictureKey key = toMakeAhead_.front();
    toMakeAhead_.pop_front();
    if (textures_.contains(key) || madeAhead_.contains(key)) continue;
    SDL_Point size = PictureSizeOf(key);
    if (SDL_Texture* t = SDL_CreateTexture(sdl_, format_, SDL_TEXTUREACCESS_STATIC, size.x, size.y))
      madeAhead_.emplace(key, t);
  }
}

// The texture made ahead for the picture, with the picture copied in; null if there is none that
// fits it.
SDL_Texture* TextureCache::TakeMadeAhead(const PictureKey& key, SDL_Surface* picture) {
  auto it = madeAhead_.find(key);
  if (it == madeAhead_.end()) return nullptr;
  SDL_Texture* texture = it->second;
  madeAhead_.erase(it);
  Uint32 format = 0;
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) == 0 && format == picture->format->format &&
      w == picture->w && h == picture->h && SDL_UpdateTexture(texture, nullptr, picture->pixels, picture->pitch) == 0)
    return texture;
  SDL_DestroyTexture(texture);
  return nullptr;
}

void TextureCache::DestroyMadeAhead() {
  for (auto& [key, texture] : madeAhead_) SDL_DestroyTexture(texture);
  madeAhead_.clear();
  toMakeAhead_.clear();
}

void TextureCache::FinishNow() {
  DestroyLeaving(std::chrono::steady_clock::time_point::max());
  if (batch_) batch_->WaitForNow();
  CollectFinished(std::chrono::steady_clock::time_point::max());
}

TextureCache::Entry* TextureCache::Find(const PictureKey& key) {
  auto it = textures_.find(key);
  Entry* entry = it != textures_.end() ? &it->second : Near(key, kBorrow);
  if (entry) entry->usedInScene = scene_;
  return entry;
}

// The closest texture of the picture within `farthest` times its size either way: the next larger
// first, so it stays crisp.
TextureCache::Entry* TextureCache::Near(const PictureKey& key, float farthest) {
  auto near = [&](auto it) {
    const PictureKey& k = it->first;
    return k.sprite == key.sprite && Close(k.width, key.width, farthest) && Close(k.height, key.height, farthest);
  };
  auto next = textures_.lower_bound(key);
  if (next != textures_.end() && near(next)) return &next->second;
  if (next != textures_.begin() && near(std::prev(next))) return &std::prev(next)->second;
  return nullptr;
}

void TextureCache::Add(const PictureKey& key, Picture picture) {
  // The workers' copy of a picture that was needed sooner and made on the spot.
  if (textures_.contains(key)) {
    if (picture.surface) SDL_FreeSurface(picture.surface);
    return;
  }
  SDL_Texture* texture = nullptr;
  if (!picture.surface) {
    Log::Error(key.sprite->File().string() + ": cannot draw the picture: " + picture.error);
  } else {
    texture = TakeMadeAhead(key, picture.surface);
    if (!texture) texture = SDL_CreateTextureFromSurface(sdl_, picture.surface);
    SDL_FreeSurface(picture.surface);
  }
  Keep(key, texture, picture.opaqueBody, picture.stored);
}

// A large picture not in the store yet goes through it too: rasterised, kept there and read back into
// its texture, it never has its picture and its texture held side by side (twice a backdrop's memory).
void TextureCache::MakeOnTheSpot(const PictureKey& key) {
  if (ReadBackInPlace(key)) return;
  const bool throughStore = store_ && texturesAreMemory_ && WorthReadingBack(key.width, key.height);
  if (throughStore && KeepInStore(key, format_, *store_) && ReadBackInPlace(key)) return;
  Add(key, ReadPicture(key, format_, store_.get()));
}

bool TextureCache::ReadBackInPlace(const PictureKey& key) {
  if (!store_ || !texturesAreMemory_ || textures_.contains(key)) return false;
  std::optional<StoredPictureId> id = StoredIdOf(key, format_);
  if (!id) return false;
  SDL_Texture* texture = nullptr;
  std::optional<SDL_Rect> body = store_->ReadInto(*id, [&](int w, int h) -> std::optional<PixelRows> {
    texture = SDL_CreateTexture(sdl_, format_, SDL_TEXTUREACCESS_STREAMING, w, h);
    PixelRows rows{nullptr, 0};
    if (!texture || SDL_LockTexture(texture, nullptr, &rows.pixels, &rows.pitch) != 0) return std::nullopt;
    return rows;
  });
  if (texture) SDL_UnlockTexture(texture);
  if (!body) {
    if (texture) SDL_DestroyTexture(texture);
    return false;
  }
  Keep(key, texture, *body, true);
  return true;
}

void TextureCache::Keep(const PictureKey& key, SDL_Texture* texture, const SDL_Rect& opaqueBody, bool stored) {
  ++rasterisations_;
  if (texture) {
    NumberTexture(texture);
    if (!SDL_RectEmpty(&opaqueBody)) opaqueBodies_[texture] = opaqueBody;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  textures_.emplace(key, Entry{texture, scene_, !prepared_.contains(key), frame_, stored});
}

}  // namespace engine
