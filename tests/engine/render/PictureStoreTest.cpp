/*
 * Checks that a folder of stored pictures gives back what was put in, and gives nothing for a
 * damaged file, another id or a file dropped for space. Each test has a folder of its own, paints
 * a surface from a function of x and y, writes it under an id made of content number, size and
 * pixel format, and reads it back by that id. Some tests also change the files on disk between
 * store calls, so they depend on the store's file layout and naming too. A surface that a read
 * returns belongs to the caller.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/PictureStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Calls pixel once per pixel, left to right and top to bottom, so a function with state (a seeded
// random source, a counter) paints the same picture on each run. Rows are found through pitch,
// which counts bytes and may be more than w * 4.
Surface Painted(int w, int h, const std::function<Uint32(int, int)>& pixel) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = pixel(x, y);
  return s;
}

// Leaves out any padding after a row, so surfaces of one size can be compared even if their
// pitches differ.
std::vector<Uint32> PixelsOf(const SDL_Surface& s) {
  std::vector<Uint32> out;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    out.insert(out.end(), row, row + s.w);
  }
  return out;
}

class PictureStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders.
    folder_ = fs::temp_directory_path() / ("busyoffice-store-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The one file the store has written.
  fs::path OnlyFile() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder_)) files.push_back(entry.path());
    // Not an ASSERT: gtest's fatal checks need a function that returns void. Hence the empty path
    // below when there is no file.
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? fs::path() : files[0];
  }

  fs::path folder_;
};

// Flat colour (runs), noise (nothing but single pixels), both mixed across rows, and the smallest:
// each comes back pixel for pixel, with its opaque body.
TEST_F(PictureStoreTest, APictureComesBackAsItWasWritten) {
  std::mt19937 random(7);
  struct Case {
    const char* name;
    int w, h;
    std::function<Uint32(int, int)> pixel;
  } cases[] = {
      {"flat", 300, 200, [](int, int) { return 0xFF336699u; }},
      {"noise", 97, 61, [&](int, int) { return static_cast<Uint32>(random()); }},
      {"stripes and gradients", 333, 129,
       [](int x, int y) { return x < 150 ? 0xFF000000u | (y * 2u) : (x % 3 == 0 ? 0x80FFFFFFu : 0u); }},
      {"one pixel", 1, 1, [](int, int) { return 0x01020304u; }},
  };
  PictureStore store(folder_);
  ASSERT_TRUE(store.Usable());
  uint64_t content = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface picture = Painted(c.w, c.h, c.pixel);
    const StoredPictureId id{++content, c.w, c.h, kFormat};
    // The upper half, rounded up so that it is never empty: 61 rows give 31, and the single pixel
    // gives 1.
    const SDL_Rect body{0, 0, c.w, (c.h + 1) / 2};
    ASSERT_TRUE(store.Write(id, *picture, body));
    std::optional<StoredPicture> back = store.Read(id);
    ASSERT_TRUE(back);
    Surface read(back->surface);
    EXPECT_EQ(read->w, c.w);
    EXPECT_EQ(read->h, c.h);
    EXPECT_EQ(PixelsOf(*read), PixelsOf(*picture));
    EXPECT_TRUE(SDL_RectEquals(&back->opaqueBody, &body));
    EXPECT_FALSE(store.Read({content, c.w + 1, c.h, kFormat})) << "another size is another picture";
    EXPECT_FALSE(store.Read({content + 1000, c.w, c.h, kFormat})) << "another drawing is another picture";
  }
}

// A file cut short by a full disk, or changed by hand, is never drawn: it reads as not there, so
// the picture is made again.
TEST_F(PictureStoreTest, ADamagedFileReadsAsNotThere) {
  // The edits hit fixed byte offsets in the file (0, 10, and the count at 40 to 43), so a change
  // to the file's layout has to move them too.
  struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
  } damages[] = {
      {"cut short", [](std::string& b) { b.resize(b.size() - 3); }},
      {"only its start", [](std::string& b) { b.resize(20); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"more after its end", [](std::string& b) { b += "more"; }},
      {"another magic", [](std::string& b) { b[0] = 'X'; }},
      {"a size beyond any picture", [](std::string& b) { b[10] = '\x7f'; }},
      {"a run beyond the picture", [](std::string& b) { b[42] = '\x7f'; }},
      {"a count of zero", [](std::string& b) { std::memset(&b[40], 0, 4); }},
  };
  PictureStore store(folder_);
  const StoredPictureId id{42, 64, 32, kFormat};
  Surface picture = Painted(64, 32, [](int x, int) { return x < 40 ? 0xFF00FF00u : 0xFF0000FFu; });
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    // Each round writes under the same id, which must replace the file damaged in the round
    // before, as OnlyFile expects exactly one.
    ASSERT_TRUE(store.Write(id, *picture, {0, 0, 0, 0}));
    const fs::path file = OnlyFile();
    std::string bytes;
    {
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    d.apply(bytes);
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the read.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(store.Read(id));
  }
}

TEST_F(PictureStoreTest, AFolderOverItsMostLosesItsOldestFilesAsItOpens) {
  // The multiplier is odd, so the 4096 products all differ modulo 2^32: no two pixels are equal
  // and no run can shorten the file.
  Surface noise = Painted(64, 64, [n = 0u](int, int) mutable { return n++ * 2654435761u; });
  const auto start = fs::file_time_type::clock::now() - std::chrono::hours(1);
  {
    PictureStore store(folder_);
    for (int i = 0; i < 8; ++i) {
      const StoredPictureId id{static_cast<uint64_t>(i), 64, 64, kFormat};
      ASSERT_TRUE(store.Write(id, *noise, {0, 0, 0, 0}));
    }
  }
  // Written in order, a minute apart.
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder_)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (size_t i = 0; i < files.size(); ++i) fs::last_write_time(files[i], start + std::chrono::minutes(i));
  const uintmax_t oneFile = fs::file_size(files[0]);

  PictureStore reopened(folder_, oneFile * 6);
  // Eight files against room for six: opening removes the oldest four, not just the two over the
  // limit. The read of id 7 also counts on its file sorting by name among the last four.
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(fs::exists(files[i]), i >= 4) << i;
  std::optional<StoredPicture> newest = reopened.Read({7, 64, 64, kFormat});
  ASSERT_TRUE(newest);
  SDL_FreeSurface(newest->surface);
}

TEST_F(PictureStoreTest, AStoreThatCannotBeAFolderKeepsNothing) {
  std::ofstream(folder_) << "a file where the folder would be";
  PictureStore store(folder_);
  Surface picture = Painted(4, 4, [](int, int) { return 0xFFFFFFFFu; });
  EXPECT_FALSE(store.Usable());
  EXPECT_FALSE(store.Write({1, 4, 4, kFormat}, *picture, {0, 0, 0, 0}));
  EXPECT_FALSE(store.Read({1, 4, 4, kFormat}));
  fs::remove(folder_);
}

}  // namespace
}  // namespace engine
