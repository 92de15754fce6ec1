/*
 * Keeps 32-bit pictures on disk as run-length packed files, one per combination of content, size
 * and format. Writing packs the pixels, puts a header before them and renames the finished file
 * into place; reading checks header and length, asks the caller for memory and unpacks straight
 * into it. Opening the folder decides once whether the store is usable, and every later read,
 * write or lookup depends on that. Nothing in the object changes after construction, so the
 * threads share only the folder and one atomic counter.
 */
#include "engine/render/PictureStore.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/PictureSize.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

constexpr uint32_t kMagic = 0x53504f42;  // "BOPS"
// ReadInto refuses any other number, so a change to the header or the packing needs a new one
// here.
constexpr uint32_t kVersion = 1;
constexpr char kSuffix[] = ".pixels";

// Ten four-byte fields, 40 bytes without padding, written and read as they lie in memory.
struct Header {
  uint32_t magic, version, width, height, format;
  int32_t bodyX, bodyY, bodyW, bodyH;
  uint32_t payloadWords;
};

// The pixels as runs: a word with its top bit set is a run of that many copies of the next word,
// any other word that many pixels as they are. Art is mostly flat colour, so most of a picture is
// runs, and reading it back is little more than filling and copying memory.
constexpr uint32_t kRun = 0x80000000u;
// A run takes two words. Two equal pixels cost no more as literals, and a run there could split a
// literal stretch and add another count word.
constexpr uint32_t kShortestRun = 3;
// Also the mask that takes the count out of a control word.
constexpr uint32_t kLongest = kRun - 1;

// Pixels A A A A B C become kRun|4, A, 2, B, C: five words for six pixels. Rows are first copied
// without their pitch padding, so a run can go on from one row into the next.
std::vector<uint32_t> Packed(const SDL_Surface& picture) {
  std::vector<uint32_t> out;
  std::vector<uint32_t> pixels(static_cast<size_t>(picture.w) * static_cast<size_t>(picture.h));
  for (int y = 0; y < picture.h; ++y)
    std::memcpy(&pixels[static_cast<size_t>(y) * picture.w],
                static_cast<const Uint8*>(picture.pixels) + y * picture.pitch, static_cast<size_t>(picture.w) * 4);
  size_t literalStart = 0, i = 0;
  // Literals are held back until a run or the end of the picture, so neighbouring short stretches
  // share one count word.
  auto flushLiterals = [&](size_t end) {
    while (literalStart < end) {
      uint32_t n = static_cast<uint32_t>(std::min<size_t>(end - literalStart, kLongest));
      out.push_back(n);
      out.insert(out.end(), pixels.begin() + literalStart, pixels.begin() + literalStart + n);
      literalStart += n;
    }
  };
  while (i < pixels.size()) {
    size_t j = i + 1;
    while (j < pixels.size() && pixels[j] == pixels[i] && j - i < kLongest) ++j;
    if (j - i >= kShortestRun) {
      flushLiterals(i);
      out.push_back(kRun | static_cast<uint32_t>(j - i));
      out.push_back(pixels[i]);
      literalStart = j;
    }
    i = j;
  }
  flushLiterals(pixels.size());
  return out;
}

// False when the words do not make exactly the picture's pixels.
bool Unpack(const std::vector<uint32_t>& words, size_t width, size_t height, const PixelRows& into) {
  // The width must not be zero, since positions are divided by it; ReadInto has checked that.
  const size_t total = width * height;
  size_t at = 0, w = 0;
  // Pixels go in row by row, since a row of the surface may be longer than the picture.
  auto put = [&](size_t count, auto fill) {
    while (count > 0) {
      // With width 4, six pixels starting at position 3 go in as 1, 4 and 1 over three rows.
      size_t x = at % width, n = std::min(count, width - x);
      auto* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(into.pixels) + (at / width) * into.pitch);
      fill(row + x, n);
      at += n;
      count -= n;
    }
  };
  while (w < words.size()) {
    uint32_t control = words[w++];
    size_t count = control & kLongest;
    // Checked before anything is filled, so a damaged count cannot write past the last pixel.
    if (count == 0 || count > total - at) return false;
    if (control & kRun) {
      if (w >= words.size()) return false;
      uint32_t pixel = words[w++];
      put(count, [pixel](uint32_t* to, size_t n) { std::fill_n(to, n, pixel); });
    } else {
      if (count > words.size() - w) return false;
      const uint32_t* from = &words[w];
      // One literal stretch may be copied in several row pieces, so the source pointer is held by
      // reference and moves on with each.
      put(count, [&from](uint32_t* to, size_t n) {
        std::memcpy(to, from, n * 4);
        from += n;
      });
      w += count;
    }
  }
  return at == total;
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}
}  // namespace

PictureStore::PictureStore(fs::path folder, uintmax_t mostBytes) : folder_(std::move(folder)) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  usable_ = !ec && fs::is_directory(folder_, ec) && ::access(folder_.c_str(), R_OK | W_OK | X_OK) == 0;
  if (usable_) TrimTo(mostBytes);
}

// Content 0x2a at 64 by 32 gives "000000000000002a-64x32-", then the format number and the suffix.
fs::path PictureStore::FileOf(const StoredPictureId& id) const {
  return folder_ / (Hex(id.content) + "-" + std::to_string(id.width) + "x" + std::to_string(id.height) + "-" +
                    std::to_string(id.format) + kSuffix);
}

bool PictureStore::Holds(const StoredPictureId& id) const {
  std::error_code ec;
  return usable_ && fs::is_regular_file(FileOf(id), ec);
}

std::optional<StoredPicture> PictureStore::Read(const StoredPictureId& id) const {
  SDL_Surface* surface = nullptr;
  std::optional<SDL_Rect> body = ReadInto(id, [&](int w, int h) -> std::optional<PixelRows> {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, id.format);
    if (!surface || surface->format->BytesPerPixel != 4) return std::nullopt;
    return PixelRows{surface->pixels, surface->pitch};
  });
  // ReadInto can fail after the surface was made, when the words do not unpack; freeing a null
  // surface does nothing.
  if (!body) {
    SDL_FreeSurface(surface);
    return std::nullopt;
  }
  return StoredPicture{surface, *body};
}

std::optional<SDL_Rect> PictureStore::ReadInto(
    const StoredPictureId& id, const std::function<std::optional<PixelRows>(int w, int h)>& place) const {
  if (!usable_) return std::nullopt;
  FILE* file = std::fopen(FileOf(id).c_str(), "rb");
  if (!file) return std::nullopt;
  Header h{};
  std::vector<uint32_t> words;
  // The size limits come before the payload limit, and that before the allocation, so a damaged
  // header cannot ask for unbounded memory. Packed stays within the limit: a single pixel makes
  // two words, and four are allowed.
  bool fits = std::fread(&h, sizeof h, 1, file) == 1 && h.magic == kMagic && h.version == kVersion &&
              h.format == id.format && h.width >= 1 && h.height >= 1 && h.width <= kLargestPictureSide &&
              h.height <= kLargestPictureSide && h.payloadWords <= 2ull * h.width * h.height + 2;
  if (fits) {
    words.resize(h.payloadWords);
    // Exactly the promised words must follow the header; a byte more means the file is not a whole
    // picture of ours.
    fits = std::fread(words.data(), 4, words.size(), file) == words.size() && std::fgetc(file) == EOF;
  }
  std::fclose(file);
  if (!fits) return std::nullopt;
  const int w = static_cast<int>(h.width), hh = static_cast<int>(h.height);
  std::optional<PixelRows> rows = place(w, hh);
  if (!rows || !Unpack(words, h.width, h.height, *rows)) return std::nullopt;
  SDL_Rect body{h.bodyX, h.bodyY, h.bodyW, h.bodyH}, whole{0, 0, w, hh}, inside{0, 0, 0, 0};
  if (!SDL_RectEmpty(&body) && !SDL_IntersectRect(&body, &whole, &inside)) inside = {0, 0, 0, 0};
  // A body that reaches outside the picture is replaced by an empty one, while the pixels are
  // still used.
  if (!SDL_RectEquals(&inside, &body)) body = {0, 0, 0, 0};
  return body;
}

bool PictureStore::Write(const StoredPictureId& id, const SDL_Surface& picture, const SDL_Rect& opaqueBody) const {
  if (!usable_ || picture.format->BytesPerPixel != 4 || picture.format->format != id.format) return false;
  std::vector<uint32_t> words = Packed(picture);
  Header h{kMagic,
           kVersion,
           static_cast<uint32_t>(picture.w),
           static_cast<uint32_t>(picture.h),
           id.format,
           opaqueBody.x,
           opaqueBody.y,
           opaqueBody.w,
           opaqueBody.h,
           static_cast<uint32_t>(words.size())};
  // A name of this writer's own, so two threads or two games never write into one file.
  static std::atomic<uint64_t> writes{0};
  const fs::path target = FileOf(id);
  const fs::path partial =
      target.string() + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(writes.fetch_add(1));
  FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file) return false;
  bool written =
      std::fwrite(&h, sizeof h, 1, file) == 1 && std::fwrite(words.data(), 4, words.size(), file) == words.size();
  // The close comes first in the condition so that it happens even after a failed write. It also
  // flushes the buffer, so a full disk may show only here.
  written = std::fclose(file) == 0 && written;
  std::error_code ec;
  // Both names are in the same folder, so the rename replaces an existing picture in one step.
  if (written) fs::rename(partial, target, ec);
  if (!written || ec) {
    fs::remove(partial, ec);
    return false;
  }
  return true;
}

// The oldest written go first, until the folder holds three quarters of its most.
void PictureStore::TrimTo(uintmax_t mostBytes) {
  struct Held {
    fs::file_time_type written;
    uintmax_t bytes;
    fs::path path;
  };
  std::vector<Held> held;
  uintmax_t total = 0;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
    std::error_code fileEc;
    // Regular files count whatever their name, including partial ones an interrupted write left
    // behind.
    if (!entry.is_regular_file(fileEc)) continue;
    uintmax_t bytes = entry.file_size(fileEc);
    fs::file_time_type written = entry.last_write_time(fileEc);
    if (fileEc) continue;
    held.push_back({written, bytes, entry.path()});
    total += bytes;
  }
  if (total <= mostBytes) return;
  std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.written < b.written; });
  for (const Held& h : held) {
    // At the default 96 MiB, removal stops at 72 MiB, which leaves room before the next trim.
    // Dividing first keeps a huge limit from overflowing.
    if (total <= mostBytes / 4 * 3) break;
    // Only what was really removed is subtracted; if a file stays, the loop goes on to newer ones.
    if (fs::remove(h.path, ec)) total -= h.bytes;
  }
}

}  // namespace engine
