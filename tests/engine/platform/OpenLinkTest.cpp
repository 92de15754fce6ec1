/*
 * Checks the filter that decides which addresses are passed on to the system. Each case offers one
 * address to the platform of a running harness, then compares the returned answer, the list of
 * opened links and the log. An accepted address is listed unchanged and leaves no log line, while
 * a refused one is not listed and leaves one error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Link {
  const char* name;
  std::string url;
  bool opened;
};

class OpenLinkTest : public ::testing::TestWithParam<Link> {
 protected:
  Harness game{Harness::Setup{.draw = false}};
};

// Store and policy links come from scene data and remote settings; only web and store addresses,
// whole and without blanks or controls, may reach the system's handler.
TEST_P(OpenLinkTest, OnlyWebAndStoreAddressesAreHandedOn) {
  const Link& link = GetParam();
  // Throws away what starting the harness may have logged, so the lines taken later belong to
  // OpenLink alone.
  game.Game().GetLog().Take();
  EXPECT_EQ(GamePlatform().OpenLink(link.url), link.opened);
  std::vector<LogLine> log = game.Game().GetLog().Take();
  if (link.opened) {
    EXPECT_THAT(GamePlatform().OpenedLinks(), ElementsAre(link.url));
    EXPECT_THAT(log, IsEmpty());
  } else {
    EXPECT_THAT(GamePlatform().OpenedLinks(), IsEmpty());
    // Stops the test here when the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].priority, LogPriority::Error);
  }
}

// Some refused rows hold a good address with one thing wrong: a blank in front or inside, a
// newline with more text behind it, or a length of 3020 characters.
INSTANTIATE_TEST_SUITE_P(Links, OpenLinkTest,
                         ::testing::Values(Link{"Https", "https://example.org/privacy", true},
                                           Link{"Http", "http://example.org/", true},
                                           Link{"Store", "market://details?id=org.example.busyoffice", true},
                                           Link{"LocalFile", "file:///etc/passwd", false},
                                           Link{"Script", "javascript:alert(1)", false},
                                           Link{"SchemeNotAtTheStart", " https://example.org", false},
                                           Link{"Blank", "https://example.org/a b", false},
                                           Link{"ShellCommandAfterANewline", "https://example.org/\nrm -rf ~", false},
                                           Link{"Empty", "", false},
                                           Link{"TooLong", "https://example.org/" + std::string(3000, 'a'), false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
