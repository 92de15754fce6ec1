/*
 * Runs a table of SVG documents through the size reader and compares each result with the expected
 * width and height, or with nothing where the document must be refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/PictureSize.h"

// The size of our SVG art is read from its opening tag before a sprite is made; a malformed or
// hostile tag once threw out of the reader or overflowed the stack.

namespace {

struct SvgCase {
  const char* name;
  std::string document;
  std::optional<std::pair<int, int>> size;  // nothing: refused
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the object's raw bytes.
void PrintTo(const SvgCase& c, std::ostream* out) {
  *out << c.name;
}

class SvgSizeTest : public testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, ReadsTheDeclaredSizeOrRefusesTheDocument) {
  std::optional<engine::PictureSize> size = engine::SvgSize(GetParam().document);
  // Stops the test on a mismatch, so that below a size that was read implies an expected one and
  // dereferencing the optional is valid.
  ASSERT_EQ(size.has_value(), GetParam().size.has_value());
  if (size) {
    EXPECT_EQ(std::make_pair(size->width, size->height), *GetParam().size);
  }
}

// A declared width and height win over the viewBox (64 x 32, not 8 x 8); without them the viewBox
// counts, rounded to whole pixels: 120.4 x 80.6 gives 120 x 81. Refused sizes include zero,
// negative, relative and non-finite ones, and 45 digits, which no int can hold.
INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSizeTest,
    testing::Values(
        SvgCase{"WidthAndHeight",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 8 8">)",
                {{64, 32}}},
        SvgCase{"ViewBoxOnly", R"(<svg viewBox="0 0 120.4 80.6" stroke-width="3">)", {{120, 81}}},
        SvgCase{"UnitsAndBlanks", "<svg\n  width = ' 48px '\theight=\"24px\">", {{48, 24}}},
        SvgCase{"StrokeWidthIsNotWidth", R"(<svg stroke-width="5" viewBox="0 0 10 20">)", {{10, 20}}},
        SvgCase{"DotForAWidth", R"(<svg width="." height="10">)", std::nullopt},
        SvgCase{"FortyFiveDigitWidth", "<svg width=\"" + std::string(45, '9') + "\" height=\"10\">", std::nullopt},
        SvgCase{"LargerThanAnyPicture", R"(<svg width="100000" height="10">)", std::nullopt},
        SvgCase{"ZeroSize", R"(<svg width="0" height="0">)", std::nullopt},
        SvgCase{"NegativeViewBox", R"(<svg viewBox="0 0 -5 5">)", std::nullopt},
        SvgCase{"NotANumberOrInfinity", R"(<svg width="nan" height="inf">)", std::nullopt},
        SvgCase{"Percentages", R"(<svg width="100%" height="100%">)", std::nullopt},
        SvgCase{"UnclosedTag", R"(<svg width="10" height="10")", std::nullopt},
        SvgCase{"HugeOpeningTag", "<svg " + std::string(1200000, 'a') + " width=\"5\" height=\"5\">", std::nullopt},
        SvgCase{"NoSvgTag", "<svgx width=\"5\" height=\"5\">", std::nullopt}, SvgCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
