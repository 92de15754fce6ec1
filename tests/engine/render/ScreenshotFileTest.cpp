// Where a screenshot may be asked to go. A window's F12 saves through the same code.
#include <SDL_image.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/app/Harness.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class ScreenshotFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "screenshot-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    game_.GetScene().AddRoot(std::make_unique<GameObject>("Main Camera")).AddComponent<Camera>();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A screenshot is a whole PNG or nothing: a part-written one would look like a picture.
  static bool IsWholePng(const fs::path& file) {
    // IMG_Load gives null for a file it can't decode, which counts as not whole.
    SDL_Surface* picture = IMG_Load(file.c_str());
    const bool whole = picture && picture->w == 1350 && picture->h == 900;
    SDL_FreeSurface(picture);
    return whole;
  }

  fs::path dir_;
  Harness game_{Harness::Setup{}};
};

TEST_F(ScreenshotFileTest, ANewOrRegularFileGetsTheWholePicture) {
  EXPECT_TRUE(game_.Screenshot(dir_ / "new.png"));
  EXPECT_TRUE(IsWholePng(dir_ / "new.png"));
  // Longer than even the raw pixels (1350 * 900 * 4 is 4.86 million bytes), so the new picture
  // ends inside the old content.
  std::ofstream(dir_ / "old.png") << std::string(10'000'000, 'x');
  EXPECT_TRUE(game_.Screenshot(dir_ / "old.png"));
  EXPECT_TRUE(IsWholePng(dir_ / "old.png"));
}

TEST_F(ScreenshotFileTest, RefusesWhatIsNotARegularFileWithoutWaiting) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // Opening a FIFO for writing normally blocks until it has a reader, so a screenshot that waited
  // would hang the test here.
  EXPECT_FALSE(game_.Screenshot(fifo)) << "nobody reads the FIFO";
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(game_.Screenshot(fifo)) << "somebody reads the FIFO";
  char byte = 0;
  // A read gives 0 with no writer left and -1 with a writer but no data; only 1 would mean that a
  // byte was sent.
  EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing was sent down it";
  ::close(reader);

  EXPECT_FALSE(game_.Screenshot("/dev/full"));
  EXPECT_FALSE(game_.Screenshot(dir_));
  EXPECT_FALSE(game_.Screenshot(""));
  // The s suffix keeps the NUL inside the name; as a C string the path would end at "cut".
  EXPECT_FALSE(game_.Screenshot(fs::path((dir_ / "cut").string() + "\0.png"s)));
  EXPECT_FALSE(fs::exists(dir_ / "cut")) << "a name with a NUL is not cut short at it";
}

// The file size limit stops the write part way, as a full disk would.
TEST_F(ScreenshotFileTest, AFailedWriteIsReportedAndLeavesNoPartOfAPicture) {
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  // Only the soft limit is lowered, so it can be raised again without privileges. The PNG must
  // exceed 4096 bytes for the limit to stop it.
  tiny.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool savedOk = game_.Screenshot(dir_ / "cut.png");
  // The limit holds for the whole process, so it is lifted before any check can report or write
  // elsewhere.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);

  EXPECT_FALSE(savedOk);
  EXPECT_FALSE(fs::exists(dir_ / "cut.png"));
}

}  // namespace
}  // namespace engine
