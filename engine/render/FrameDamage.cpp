#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Linear filtering and anti-aliased edges reach a pixel past a draw's rectangle.
constexpr int kMargin = 2;

// Rounds outwards before adding the margin: x 10.2 with width 10.3 covers pixels 8 to 23.
SDL_Rect Enclosing(const PixelRect& r) {
  int x0 = static_cast<int>(std::floor(r.x)) - kMargin, y0 = static_cast<int>(std::floor(r.y)) - kMargin;
  int x1 = static_cast<int>(std::ceil(r.x + r.w)) + kMargin, y1 = static_cast<int>(std::ceil(r.y + r.h)) + kMargin;
  return {x0, y0, x1 - x0, y1 - y0};
}

void Grow(std::optional<SDL_Rect>& region, const SDL_Rect& r) {
  if (!region) {
    region = r;
    return;
  }
  SDL_Rect joined;
  SDL_UnionRect(&*region, &r, &joined);
  region = joined;
}
}  // namespace

void FrameDamage::Begin() { current_.clear(); }

void FrameDamage::Add(uint64_t fingerprint, const PixelRect& bounds, bool whole) {
  current_.push_back({fingerprint, Enclosing(bounds), whole});
}

// Grows the region until no draw that must stay whole is cut by it.
void FrameDamage::TakeInWholeDraws(SDL_Rect& region) const {
  // Repeats because a grown region may now cut a draw already passed; it ends once no such draw is
  // cut.
  for (bool grew = true; grew;) {
    grew = false;
    for (const Draw& d : current_) {
      SDL_Rect both;
      if (!d.whole || !SDL_IntersectRect(&region, &d.bounds, &both) || SDL_RectEquals(&both, &d.bounds)) continue;
      SDL_UnionRect(&region, &d.bounds, &region);
      grew = true;
    }
  }
}

std::optional<SDL_Rect> FrameDamage::Finish(int outputWidth, int outputHeight) {
  std::optional<SDL_Rect> region;
  if (everything_ || outputWidth != width_ || outputHeight != height_) {
    region = SDL_Rect{0, 0, outputWidth, outputHeight};
  } else {
    // Draws are compared in order; from the first that differs in number on, every one counts.
    size_t same = std::min(last_.size(), current_.size());
    bool shifted = last_.size() != current_.size();
    // With differing counts, only the matching start is left out, since one inserted draw shifts
    // all that follow.
    if (shifted) same = std::mismatch(last_.begin(), last_.begin() + same, current_.begin()).first - last_.begin();
    for (size_t i = 0; i < same; ++i)
      if (!(last_[i] == current_[i])) {
        // The old place needs redrawing as well, to clear what stood there.
        Grow(region, last_[i].bounds);
        Grow(region, current_[i].bounds);
      }
    for (size_t i = same; shifted && i < last_.size(); ++i) Grow(region, last_[i].bounds);
    for (size_t i = same; shifted && i < current_.size(); ++i) Grow(region, current_[i].bounds);
  }
  if (region) TakeInWholeDraws(*region);
  everything_ = false;
  width_ = outputWidth;
  height_ = outputHeight;
  // Happens even when nothing changed, and only after the comparison.
  last_.swap(current_);
  if (!region) return std::nullopt;
  SDL_Rect output{0, 0, outputWidth, outputHeight}, clipped;
  if (!SDL_IntersectRect(&*region, &output, &clipped)) return std::nullopt;
  return clipped;
}

// Eight bytes at a time: a byte at a time was a third of a window's frame of thousands of sprites.
// Each word is mixed in fully, the high half folded back down between two multiplies (which
// carry a change only upwards), so that what changed in two words cannot cancel out; and every
// step can be undone, so a change in one word always changes the fingerprint.
uint64_t Fingerprint(const void* data, size_t size, uint64_t seed) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  uint64_t h = seed;
  auto mix = [&h](uint64_t word) {
    h = (h ^ word) * 0xff51afd7ed558ccdull;
    h = (h ^ (h >> 29)) * 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 32;
  };
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    mix(word);
  }
  if (i < size) {
    uint64_t rest = 0;
    std::memcpy(&rest, bytes + i, size - i);
    mix(rest ^ (static_cast<uint64_t>(size - i) << 56));
  }
  return h;
}

void NumberTexture(SDL_Texture* texture) {
  static uint64_t next = 0;
  // Counting starts at 1, leaving 0 for textures never numbered.
  if (texture) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<uintptr_t>(++next)));
}

uint64_t TextureNumber(SDL_Texture* texture) {
  return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture)));
}

}  // namespace engine
