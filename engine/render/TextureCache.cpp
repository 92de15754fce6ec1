#include "engine/render/TextureCache.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr int kMaxSize = 4096;
// How far a borrowed texture's size may be from the drawn size (a quarter either way).
constexpr float kBorrow = 1.25f;
// A scene's first pictures are rasterised on two cores: the game is made for phones and small machines.
constexpr unsigned kLoadThreads = 2;

bool Close(int have, int want) {
  return have <= want * kBorrow && want <= have * kBorrow;
}
}  // namespace

TextureCache::~TextureCache() {
  cancelLater_ = true;
  FinishLater();
  for (auto& [key, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

TextureCache::Key TextureCache::KeyOf(const Sprite& sprite, Vec2 pixelSize) {
  if (!sprite.IsVector()) return {&sprite, -1, -1};
  return {&sprite, std::clamp(static_cast<int>(std::lround(pixelSize.x)), 1, kMaxSize),
          std::clamp(static_cast<int>(std::lround(pixelSize.y)), 1, kMaxSize)};
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, Vec2 pixelSize) {
  Key key = KeyOf(sprite, pixelSize);
  if (Entry* entry = Find(key)) return entry->texture;
  // Not even a hidden picture the helper is still on is waited for: its whole batch could take a
  // while, and this one picture is quick. The helper's copy is dropped if it comes to the same size.
  Add(key, ReadPicture(key));
  return textures_.at(key).texture;
}

void TextureCache::BeginScene() {
  // What the old scene kept for later is not worth waiting for now.
  cancelLater_ = true;
  FinishLater();
  ++scene_;
}

void TextureCache::Request(const Sprite& sprite, Vec2 pixelSize, Need need) {
  Key key = KeyOf(sprite, pixelSize);
  if (Find(key) || std::find(now_.begin(), now_.end(), key) != now_.end()) return;
  auto later = std::find(later_.begin(), later_.end(), key);
  // PNGs are only read on the game's thread: never worth leaving for later.
  if (need == Need::Now || !sprite.IsVector()) {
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
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    return true;
  });
#ifdef __GLIBC__
  // Pictures are the largest blocks the game holds; hand their memory back instead of keeping it.
  malloc_trim(0);
#endif
}

void TextureCache::RasteriseRequested() {
  std::vector<Key> keys;
  keys.swap(now_);
  std::vector<Picture> pictures = ReadPictures(keys, kLoadThreads, nullptr);
  for (size_t i = 0; i < keys.size(); ++i) Add(keys[i], std::move(pictures[i]));
  if (later_.empty()) return;
  inFlight_.swap(later_);
  cancelLater_ = false;
  inFlightPictures_ = std::async(std::launch::async, ReadPictures, inFlight_, 1u, &cancelLater_);
}

void TextureCache::CollectFinished() {
  if (inFlightPictures_.valid() && inFlightPictures_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    FinishLater();
}

void TextureCache::FinishLater() {
  if (!inFlightPictures_.valid()) return;
  std::vector<Picture> pictures = inFlightPictures_.get();
  std::vector<Key> keys;
  keys.swap(inFlight_);
  for (size_t i = 0; i < keys.size(); ++i)
    if (!(cancelLater_ && !pictures[i].surface)) Add(keys[i], std::move(pictures[i]));
}

std::vector<TextureCache::Picture> TextureCache::ReadPictures(const std::vector<Key>& keys, unsigned threads,
                                                              const std::atomic<bool>* cancel) {
  std::vector<Picture> pictures(keys.size());
  std::vector<size_t> order;
  for (size_t i = 0; i < keys.size(); ++i)
    if (std::get<0>(keys[i])->IsVector()) order.push_back(i);
  // The largest first, so the cores finish together.
  auto area = [&](size_t i) { return int64_t{std::get<1>(keys[i])} * std::get<2>(keys[i]); };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return area(a) > area(b); });
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t n; (n = next++) < order.size() && !(cancel && *cancel);)
      pictures[order[n]] = ReadPicture(keys[order[n]]);
  };
  std::vector<std::thread> helpers;
  for (size_t i = 1; i < std::min<size_t>(threads, order.size() + 1); ++i) helpers.emplace_back(work);
  // PNGs go through the image loaders, which set themselves up on first use: they are only ever
  // asked for on the game's thread, and read there while the helpers start on the SVGs.
  for (size_t i = 0; i < keys.size(); ++i)
    if (!std::get<0>(keys[i])->IsVector()) pictures[i] = ReadPicture(keys[i]);
  work();
  for (std::thread& t : helpers) t.join();
  return pictures;
}

TextureCache::Picture TextureCache::ReadPicture(const Key& key) {
  auto [sprite, width, height] = key;
  Picture picture;
  if (SDL_RWops* rw = SDL_RWFromFile(sprite->File().c_str(), "rb")) {
    picture.surface = sprite->IsVector() ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
  }
  if (!picture.surface) picture.error = IMG_GetError();
  return picture;
}

TextureCache::Entry* TextureCache::Find(const Key& key) {
  auto it = textures_.find(key);
  Entry* entry = it != textures_.end() ? &it->second : nullptr;
  auto [sprite, width, height] = key;
  if (!entry && width > 0) entry = Near(*sprite, width, height);
  if (entry) entry->usedInScene = scene_;
  return entry;
}

// The closest texture of the picture within borrowing distance: the next larger first, so it stays crisp.
TextureCache::Entry* TextureCache::Near(const Sprite& sprite, int width, int height) {
  auto near = [&](auto it) {
    auto [s, w, h] = it->first;
    return s == &sprite && Close(w, width) && Close(h, height);
  };
  auto next = textures_.lower_bound(Key{&sprite, width, height});
  if (next != textures_.end() && near(next)) return &next->second;
  if (next != textures_.begin() && near(std::prev(next))) return &std::prev(next)->second;
  return nullptr;
}

void TextureCache::Add(const Key& key, Picture picture) {
  // The helper's copy of a picture that was needed sooner and made on the spot.
  if (textures_.contains(key)) {
    if (picture.surface) SDL_FreeSurface(picture.surface);
    return;
  }
  auto [sprite, width, height] = key;
  ++rasterisations_;
  SDL_Texture* texture = nullptr;
  if (!picture.surface) {
    Log::Error(sprite->File().string() + ": cannot draw the picture: " + picture.error);
  } else {
    texture = SDL_CreateTextureFromSurface(sdl_, picture.surface);
    SDL_FreeSurface(picture.surface);
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  textures_.emplace(key, Entry{texture, scene_});
}

}  // namespace engine
