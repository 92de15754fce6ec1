// Picture files as a modified data folder may hold them: each is refused with a reason, quickly,
// on the worker threads that read pictures, and leaves nothing behind (the sanitizer build sees
// every byte SDL keeps for those threads).
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/PictureBatch.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The CRC-32 that PNG uses, bit by bit. 0u - (crc & 1u) is all ones when the low bit is set and
// zero otherwise, so the polynomial is mixed in without a branch. The bytes are taken as unsigned
// char because a negative char would spread its sign over the upper bits of crc.
uint32_t Crc(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string BigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// The length counts the data alone, while the CRC covers type and data. A bad CRC differs in its
// lowest bit only, so the rest of the chunk stays well formed.
std::string Chunk(const std::string& type, const std::string& data, bool badCrc = false) {
  return BigEndian(static_cast<uint32_t>(data.size())) + type + data + BigEndian(Crc(type + data) ^ (badCrc ? 1u : 0u));
}

// A 2 by 2 picture, red, whose header may claim another size; its data is stored, not compressed.
std::string Png(uint32_t claimedSide, bool badCrc) {
  // The explicit length keeps the NUL bytes, at which a plain C string would end. The five bytes
  // are 8 bits per channel, RGB colour, then the standard compression, filter and no interlacing.
  const std::string header = BigEndian(claimedSide) + BigEndian(claimedSide) + std::string("\x08\x02\x00\x00\x00", 5);
  const std::string row("\0\xff\0\0\xff\0\0", 7);  // no filter, then two red pixels
  const std::string rows = row + row;
  // zlib: header, one final stored block of the rows, then their Adler-32.
  uint32_t a = 1, b = 0;
  // For these 14 bytes a ends at 1021 and b at 8174, so the trailer is 1F EE 03 FD.
  for (unsigned char byte : rows) a = (a + byte) % 65521, b = (b + a) % 65521;
  // A stored block gives its length in two bytes, low byte first, then the complement: 14 is 0E
  // 00, then F1 FF. The high bytes are written as constants, so rows must stay under 256 bytes.
  const std::string stored = std::string("\x78\x01\x01", 3) + static_cast<char>(rows.size()) + '\0' +
                             static_cast<char>(~rows.size()) + '\xff' + rows + BigEndian(b << 16 | a);
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", stored, badCrc) + Chunk("IEND", "");
}

// Each rectangle covers the whole picture, so 2000 of them would mean filling 2000 * 1350 * 900,
// or 2.43 billion, pixels if the drawing were rasterised.
std::string Rectangles(int count) {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1350" height="900">)";
  for (int i = 0; i < count; ++i) svg += R"(<rect width="1350" height="900" fill="#FF0000"/>)";
  return svg + "</svg>";
}

struct RefusedPicture {
  const char* name;
  const char* extension;
  std::string content;
  const char* reason;  // in the error, or nullptr for whatever SDL says
};

// gtest finds this by argument type and prints the case's name in messages instead of the struct's
// raw bytes.
void PrintTo(const RefusedPicture& picture, std::ostream* out) {
  *out << picture.name;
}

class RefusedPictureTest : public testing::TestWithParam<RefusedPicture> {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the real
    // folder name only after the call.
    std::string pattern = testing::TempDir() + "pictures-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_P(RefusedPictureTest, GivesAReasonInsteadOfAPicture) {
  const fs::path file = dir_ / (std::string("picture") + GetParam().extension);
  std::ofstream(file, std::ios::binary) << GetParam().content;
  const Sprite sprite("Refused", file, 1350, 900);

  const auto start = std::chrono::steady_clock::now();
  PictureBatch batch({{&sprite, 1350, 900}}, {}, SDL_PIXELFORMAT_ARGB8888);
  // The picture is read on a worker, so the result is collected only after this wait, which the
  // measured time includes.
  batch.WaitForNow();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<FinishedPicture> finished = batch.TakeFinished();

  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].picture.surface, nullptr);
  EXPECT_FALSE(finished[0].picture.error.empty());
  if (GetParam().reason) {
    EXPECT_THAT(finished[0].picture.error, testing::HasSubstr(GetParam().reason));
  }
  EXPECT_LT(seconds, 1.0) << "refused before it is rasterised";
}

// The truncated PNG keeps 50 bytes: 8 of signature, 25 of IHDR, 8 of IDAT length and type, and 9
// of the 25 data bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedPictureTest,
    testing::Values(RefusedPicture{"PngWithABadCrc", ".png", Png(2, true), nullptr},
                    RefusedPicture{"TruncatedPng", ".png", Png(2, false).substr(0, 50), nullptr},
                    RefusedPicture{"PngLyingAboutItsSize", ".png", Png(64, false), nullptr},
                    RefusedPicture{"SvgOfTooManyElements", ".svg", Rectangles(2000), "more than 1000 elements"},
                    RefusedPicture{"SvgTooLarge", ".svg",
                                   Rectangles(1).insert(70, "<!--" + std::string(300 * 1024, ' ') + "-->"),
                                   "larger than 256 KB"}),
    [](const auto& info) { return std::string(info.param.name); });

// The 999 rectangles and the svg element around them make 1000 elements, just what the refusal's
// "more than 1000" still lets through.
TEST(SvgBudgetTest, ADrawingWithinTheBudgetIsDrawn) {
  std::string pattern = testing::TempDir() + "pictures-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path file = fs::path(pattern) / "picture.svg";
  std::ofstream(file) << Rectangles(999);
  const Sprite sprite("Drawn", file, 1350, 900);
  Picture picture = ReadPicture({&sprite, 135, 90}, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_NE(picture.surface, nullptr) << picture.error;
  // SDL_FreeSurface accepts null, so a failed read still gets to the clean-up below.
  SDL_FreeSurface(picture.surface);
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace engine
