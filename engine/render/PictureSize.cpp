/*
 * Finds a picture's pixel size from the first bytes of its file, without an XML parser or an image
 * decoder. For an SVG it cuts out the text of the opening tag, looks attributes up in it and turns
 * their values into numbers; for a PNG it takes two integers from fixed offsets. Both ways end in
 * the same range check, so a caller gets two whole sides from 1 to 16384 or nothing. No state is
 * kept between calls.
 */
#include "engine/render/PictureSize.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// Art opens with its <svg> tag near the top; a tag that runs on further is not a picture of ours.
constexpr size_t kLongestOpeningTag = 64 * 1024;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::optional<PictureSize> Checked(double width, double height) {
  // The limits fit the rounding that follows: 0.5 becomes 1 and 16384.4 becomes 16384, while
  // 16384.5 would become 16385. Testing first also keeps infinite and huge values away from lround
  // and the cast to int.
  auto usable = [](double side) { return std::isfinite(side) && side >= 0.5 && side < kLargestPictureSide + 0.5; };
  if (!usable(width) || !usable(height)) return std::nullopt;
  return PictureSize{static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

// The quoted value of an attribute of the tag, with blanks around the name and the = allowed.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // Without a blank before it the name is the tail of a longer one, as width is in stroke-width,
    // and the search moves on.
    if (at == 0 || !IsBlank(tag[at - 1])) continue;
    size_t i = at + name.size();
    while (i < tag.size() && IsBlank(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsBlank(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    size_t end = tag.find(tag[i], i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, end - i - 1);
  }
  return std::nullopt;
}

// The numbers of an attribute value separated by blanks or commas; a unit suffix ends a number.
std::vector<double> Numbers(std::string_view text, size_t most) {
  std::vector<double> out;
  size_t i = 0;
  while (out.size() < most) {
    while (i < text.size() && (IsBlank(text[i]) || text[i] == ',')) ++i;
    if (i >= text.size()) break;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (ec != std::errc()) break;
    out.push_back(value);
    i = static_cast<size_t>(end - text.data());
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
  }
  return out;
}

std::optional<double> Length(std::string_view tag, std::string_view name) {
  auto value = Attribute(tag, name);
  if (!value) return std::nullopt;
  std::vector<double> n = Numbers(*value, 1);
  // A percentage gives no pixels by itself, so a width of 100% counts as absent and SvgSize turns
  // to the viewBox.
  if (n.empty() || value->find('%') != std::string_view::npos) return std::nullopt;
  return n[0];
}

}  // namespace

std::optional<PictureSize> SvgSize(std::string_view document) {
  size_t open = document.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  size_t close = document.find('>', open);
  if (close == std::string_view::npos || close - open > kLongestOpeningTag) return std::nullopt;
  std::string_view tag = document.substr(open + 4, close - open - 4);
  if (tag.empty() || !IsBlank(tag[0])) return std::nullopt;
  std::optional<double> width = Length(tag, "width"), height = Length(tag, "height");
  if (width && height) return Checked(*width, *height);
  auto viewBox = Attribute(tag, "viewBox");
  if (!viewBox) return std::nullopt;
  std::vector<double> box = Numbers(*viewBox, 4);
  if (box.size() != 4) return std::nullopt;
  // The first two numbers are the box's origin: "0 0 24 32" gives 24 by 32.
  return Checked(box[2], box[3]);
}

std::optional<PictureSize> PngSize(std::string_view header) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (header.size() < 24 || header.substr(0, 8) != kSignature) return std::nullopt;
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    // The highest byte comes first, so 00 00 01 00 gives 256. The unsigned cast stops bytes from
    // 0x80 up being sign-extended over the others.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(header[at + i]);
    return static_cast<double>(v);
  };
  return Checked(be32(16), be32(20));
}

}  // namespace engine
