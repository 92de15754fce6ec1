// textsprites: draws the game's pictures that carry letters or digits, because the SVG
// rasteriser the game uses at run time cannot draw text.
//
//   textsprites --manifest FILE --sprites DIR --fonts DIR --out DIR [--stamp FILE --depfile FILE]
//
// The manifest is {"sprites": [entry, ...]}; an entry is
//   "out"          resource path of the picture, written as <out>.png        (required)
//   "width", "height"  picture size in pixels                               (required)
//   "text"         the words; "\n" breaks lines, each line is centred        (required)
//   "fontSize"     pixel size of the font                                   (required)
//   "bold"         Andika Bold (default) or Regular
//   "color"        fill, "#RRGGBB" or "#RRGGBBAA" (default "#FFFFFF")
//   "outline"      width of a rounded outline in pixels (default 0: none)
//   "outlineColor" (default "#2B4C7E")
//   "background"   resource path of an SVG in the sprites dir, drawn at width x height
//   "offset"       [x, y] pixels moving the text from the centre (y down)
//   "shadow"       [x, y] pixels: a soft darker copy of the text under it
//   "shadowColor"  (default "#00000059")
//   "series"       {"from": 1, "to": 50, "out": "...{n}", "text": "{n}"}: one picture per n,
//                  the rest of the entry shared; replaces "out" and "text".
// Any problem prints one message naming the manifest and the entry, and exits 2.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/common/ManifestReading.h"
#include "tools/common/SmallestPng.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using manifest::Field;
using manifest::ManifestError;
using manifest::OptionalField;
using manifest::ParseManifest;
using manifest::RejectUnknownFields;

// Kept apart from ManifestError so that main can report a bad command line without a manifest
// path, which may not have been given yet.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parsed colours stay in straight alpha until Canvas::Paint multiplies them by coverage and alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;  // straight alpha, 0 to 1
};

struct Point {
  int x = 0, y = 0;
};

// The initial values here are the manifest defaults: ReadSprite passes them back as fallbacks, so
// a default is changed in this struct alone. For a series entry, out and text stay empty until
// ExpandSeries fills them.
struct Sprite {
  std::string out;
  int width = 0;
  int height = 0;
  std::string text;
  int fontSize = 0;
  bool bold = true;
  Color color;
  int outline = 0;
  Color outlineColor{0x2B / 255.f, 0x4C / 255.f, 0x7E / 255.f, 1};
  std::optional<std::string> background;
  Point offset;
  // Unset means no shadow at all, which differs from [0, 0], a shadow straight under the text that
  // shows only where the blur spreads past it.
  std::optional<Point> shadow;
  Color shadowColor{0, 0, 0, 0x59 / 255.f};
};

// An empty path means the flag was not given; ParseOptions relies on this to find missing options.
struct Options {
  fs::path manifest, sprites, fonts, out, stamp, depfile;
};

// ---------------------------------------------------------------- manifest reading

const std::set<std::string> kEntryFields = {
    "out",     "width",        "height",     "text",   "fontSize", "bold",        "color",
    "outline", "outlineColor", "background", "offset", "shadow",   "shadowColor", "series"};
const std::set<std::string> kSeriesFields = {"from", "to", "out", "text"};

// Length, leading # and hex digits are all checked before any conversion, so std::stoi cannot meet
// a sign, a space or a stray letter. For "#2B4C7E" the first channel reads "2B", which is 43, and
// gives 43 / 255, about 0.169.
Color ParseColor(const std::string& text) {
  const bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!valid) throw ManifestError("colour \"" + text + "\" is not #RRGGBB or #RRGGBBAA");
  // Channel i starts at character 1 + 2 * i, so channel 3 reads characters 7 and 8, which exist
  // only in the nine-character form.
  auto channel = [&](size_t i) {
    return std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16) / 255.f;
  };
  return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1.f};
}

// The fallback applies only when the key is missing; a key with a malformed colour throws.
Color ColorField(const json& object, const std::string& key, Color fallback) {
  return object.contains(key) ? ParseColor(Field<std::string>(object, key)) : fallback;
}

// Returns nothing for a missing key and leaves the meaning to the caller: for "offset" it becomes
// [0, 0], for "shadow" it turns the shadow off.
std::optional<Point> PointField(const json& object, const std::string& key) {
  if (!object.contains(key)) return std::nullopt;
  const auto pair = Field<std::vector<int>>(object, key);
  if (pair.size() != 2) throw ManifestError("field \"" + key + "\" must be [x, y]");
  return Point{pair[0], pair[1]};
}

int PositiveField(const json& object, const std::string& key) {
  const int value = Field<int>(object, key);
  if (value <= 0) throw ManifestError("field \"" + key + "\" must be positive");
  return value;
}

// Reads the fields that a single picture and a series share. Unknown keys are rejected first, so a
// misspelt optional field is reported instead of quietly falling back to its default.
Sprite ReadSprite(const json& entry) {
  RejectUnknownFields(entry, kEntryFields);
  Sprite sprite;
  // A series carries its own "out" and "text" patterns, so requiring them here would reject every
  // series entry.
  if (!entry.contains("series")) {
    sprite.out = Field<std::string>(entry, "out");
    sprite.text = Field<std::string>(entry, "text");
  }
  sprite.width = PositiveField(entry, "width");
  sprite.height = PositiveField(entry, "height");
  sprite.fontSize = PositiveField(entry, "fontSize");
  sprite.bold = OptionalField(entry, "bold", true);
  sprite.color = ColorField(entry, "color", sprite.color);
  sprite.outline = OptionalField(entry, "outline", 0);
  if (sprite.outline < 0) throw ManifestError("field \"outline\" must not be negative");
  sprite.outlineColor = ColorField(entry, "outlineColor", sprite.outlineColor);
  if (entry.contains("background")) sprite.background = Field<std::string>(entry, "background");
  sprite.offset = PointField(entry, "offset").value_or(Point{});
  sprite.shadow = PointField(entry, "shadow");
  sprite.shadowColor = ColorField(entry, "shadowColor", sprite.shadowColor);
  return sprite;
}

// Replaces every {n}, so "a{n}-{n}" with 7 gives "a7-7". Searching again from the same position
// ends because the inserted number never contains a brace.
std::string ReplaceNumber(std::string pattern, int n) {
  for (size_t at = pattern.find("{n}"); at != std::string::npos; at = pattern.find("{n}", at)) {
    pattern.replace(at, 3, std::to_string(n));
  }
  return pattern;
}

// Turns one entry into its pictures: a plain entry gives back the shared sprite alone, and a
// series gives one copy per number with both ends included, so 1 to 50 makes 50.
std::vector<Sprite> ExpandSeries(const json& entry, const Sprite& shared) {
  if (!entry.contains("series")) return {shared};
  // Both keys are in the list of known entry fields, so RejectUnknownFields lets them through and
  // the clash with "series" has to be caught here.
  if (entry.contains("out") || entry.contains("text")) {
    throw ManifestError("\"out\" and \"text\" belong inside \"series\"");
  }
  const json& series = entry.at("series");
  if (!series.is_object()) throw ManifestError("field \"series\" must be an object");
  RejectUnknownFields(series, kSeriesFields);
  const int from = Field<int>(series, "from");
  const int to = Field<int>(series, "to");
  if (to < from)
    throw ManifestError("series runs from " + std::to_string(from) + " down to " +
                        std::to_string(to));
  const auto out = Field<std::string>(series, "out");
  // Without {n} each number would write to the same path. The text has no such rule, so a series
  // may repeat the same words.
  if (out.find("{n}") == std::string::npos) throw ManifestError("series \"out\" lacks {n}");
  const auto text = Field<std::string>(series, "text");
  std::vector<Sprite> sprites;
  for (int n = from; n <= to; ++n) {
    Sprite sprite = shared;
    sprite.out = ReplaceNumber(out, n);
    sprite.text = ReplaceNumber(text, n);
    sprites.push_back(sprite);
  }
  return sprites;
}

// Runs before the entry has been validated, so it tests each type before reading it and falls back
// to the bare number, counted from 1. A series is named by its unexpanded pattern, with {n} still
// in it.
std::string EntryLabel(size_t index, const json& entry) {
  std::string label = "entry " + std::to_string(index + 1);
  if (entry.is_object()) {
    const json* name =
        entry.contains("series") && entry.at("series").is_object() ? &entry.at("series") : &entry;
    if (name->contains("out") && name->at("out").is_string()) {
      label += " (\"" + name->at("out").get<std::string>() + "\")";
    }
  }
  return label;
}

// Each item is the entry label with the pictures it makes.
std::vector<std::pair<std::string, std::vector<Sprite>>> ReadManifest(const fs::path& path) {
  // The whole manifest is read and checked before Run draws anything, so a mistake in the last
  // entry stops the tool before the first picture is written.
  const json manifest = ParseManifest(path);
  if (!manifest.is_object()) throw ManifestError("the top level must be an object");
  RejectUnknownFields(manifest, {"sprites"});
  // A missing "sprites" key counts as an empty list and makes no pictures. The conditional yields
  // a temporary, which binding it to the const reference keeps alive to the end of the function.
  const auto& entries = manifest.contains("sprites") ? manifest.at("sprites") : json::array();
  if (!entries.is_array()) throw ManifestError("\"sprites\" must be an array");
  std::vector<std::pair<std::string, std::vector<Sprite>>> result;
  // Shared by all entries, so a clash is found between two plain entries as well as between a
  // plain entry and one number of a series.
  std::set<std::string> outputs;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string label = EntryLabel(i, entries[i]);
    try {
      if (!entries[i].is_object()) throw ManifestError("must be an object");
      auto sprites = ExpandSeries(entries[i], ReadSprite(entries[i]));
      for (const auto& sprite : sprites) {
        if (!outputs.insert(sprite.out).second) {
          throw ManifestError("\"" + sprite.out + "\" is already made by an earlier entry");
        }
      }
      result.emplace_back(label, std::move(sprites));
    } catch (const ManifestError& error) {
      // The readers know only the field at fault; the label added here tells which entry it
      // belongs to.
      throw ManifestError(label + ": " + error.what());
    }
  }
  return result;
}

// ---------------------------------------------------------------- drawing

// Coverage from 0 to 1 per pixel.
struct Mask {
  // Coverage is stored row by row. In a 10 pixel wide mask, (3, 2) is element 23. At does no range
  // check, so callers must stay inside width and height.
  int width = 0;
  int height = 0;
  std::vector<float> coverage;

  Mask(int w, int h) : width(w), height(h), coverage(static_cast<size_t>(w) * h, 0.f) {}
  float& At(int x, int y) { return coverage[static_cast<size_t>(y) * width + x]; }
  float At(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

struct Bounds {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool Empty() const { return right <= left || bottom <= top; }
};

// Starts with an inside-out box so that the first inked pixel sets all four sides. A 10x8 mask
// starts as {10, 8, 0, 0}; ink at (3, 2) alone gives {3, 2, 4, 3}. With no ink the box stays
// inside out and Empty() is true.
Bounds InkBounds(const Mask& mask) {
  Bounds ink{mask.width, mask.height, 0, 0};
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      // Coverage comes from 8-bit alpha divided by 255, so even the faintest non-zero pixel counts
      // as ink.
      if (mask.At(x, y) < 1.f / 255) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
             std::max(ink.bottom, y + 1)};
    }
  }
  return ink;
}

// Union of the mask placed at `at` into `target`, clipped to the target.
void Stamp(Mask& target, const Mask& source, Point at) {
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const int tx = x + at.x, ty = y + at.y;
      if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
      // The larger value is kept instead of the sum, so overlapping soft edges never add up to
      // more than full coverage.
      target.At(tx, ty) = std::max(target.At(tx, ty), source.At(x, y));
    }
  }
}

// Two box passes per axis: cheap and close enough to a gaussian for a soft shadow.
Mask Blur(const Mask& mask, int radius) {
  Mask result = mask;
  // Passes 0 and 2 run along rows, passes 1 and 3 along columns. Each spreads the ink by up to
  // radius pixels, so the shadow can grow by twice the radius on each side.
  for (int pass = 0; pass < 4; ++pass) {
    const bool horizontal = pass % 2 == 0;
    // Each pass reads from a copy, because the running sum still needs old values of pixels that
    // have already been overwritten.
    const Mask source = result;
    const int length = horizontal ? mask.width : mask.height;
    const int lines = horizontal ? mask.height : mask.width;
    for (int line = 0; line < lines; ++line) {
      auto at = [&](int i) { return horizontal ? source.At(i, line) : source.At(line, i); };
      float sum = 0;
      // The sum for pixel 0. Positions outside the mask count as zero while the divisor stays 2 *
      // radius + 1, so coverage fades at the picture's edge. With radius 2, one full pixel at 5
      // becomes 0.2 on pixels 3 to 7 after one pass.
      for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? at(i) : 0.f;
      for (int i = 0; i < length; ++i) {
        (horizontal ? result.At(i, line) : result.At(line, i)) = sum / (2 * radius + 1);
        // Slides the window from i to i + 1 by adding the pixel that enters and taking off the one
        // that leaves, so the cost per pixel does not depend on the radius.
        if (i + radius + 1 < length) sum += at(i + radius + 1);
        if (i - radius >= 0) sum -= at(i - radius);
      }
    }
  }
  return result;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes ownership of the surface and frees it even when the conversion throws. Null is accepted as
// the sign that the call producing it failed, and SDL's error text becomes the message. RGBA32
// puts the bytes in memory as R, G, B, A on any byte order, which PixelAt's callers rely on.
SurfacePtr ToRgba(SDL_Surface* surface) {
  SurfacePtr owned(surface);
  if (!owned) throw ManifestError(SDL_GetError());
  SurfacePtr converted(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) throw ManifestError(SDL_GetError());
  return converted;
}

// Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width * 4. The surface
// must have been through ToRgba, and x and y must be inside it.
const Uint8* PixelAt(const SDL_Surface& surface, int x, int y) {
  const auto offset = static_cast<ptrdiff_t>(y) * surface.pitch + static_cast<ptrdiff_t>(x) * 4;
  return static_cast<const Uint8*>(surface.pixels) + offset;
}

// The canvas holds premultiplied colour so that layers blend the same on clear pixels.
struct Canvas {
  int width, height;
  std::vector<std::array<float, 4>> pixels;

  // The pixels start as zeros, which is fully transparent in premultiplied form.
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

  // Blends one colour over what is already there. The mask must have the canvas's own size, since
  // both are walked with the same index. Red at half alpha on a clear pixel gives {0.5, 0, 0,
  // 0.5}; black at 0.35 over opaque white leaves 0.65 grey, still opaque.
  void Paint(const Mask& mask, Color color) {
    for (size_t i = 0; i < pixels.size(); ++i) {
      const float a = mask.coverage[i] * color.a;
      auto& p = pixels[i];
      p = {color.r * a + p[0] * (1 - a), color.g * a + p[1] * (1 - a), color.b * a + p[2] * (1 - a),
           a + p[3] * (1 - a)};
    }
  }

  // Centred, in case the rasteriser kept the picture's aspect ratio.
  void DrawPicture(const SDL_Surface& picture) {
    // A 60 pixel wide picture on a 100 pixel canvas starts at 20. A larger picture gets a negative
    // start and is cropped by the range check below.
    const int left = (width - picture.w) / 2, top = (height - picture.h) / 2;
    for (int y = 0; y < picture.h; ++y) {
      for (int x = 0; x < picture.w; ++x) {
        const int cx = x + left, cy = y + top;
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
        const Uint8* p = PixelAt(picture, x, y);
        const float a = p[3] / 255.f;
        // Overwrites instead of blending, so this has to come before any Paint call, as it does in
        // DrawSprite.
        pixels[static_cast<size_t>(cy) * width + cx] = {p[0] / 255.f * a, p[1] / 255.f * a,
                                                        p[2] / 255.f * a, a};
      }
    }
  }

  // Turns the premultiplied floats back into straight 8-bit colour. The pixel {0.5, 0, 0, 0.5} is
  // written as 255, 0, 0, 128.
  void SavePng(const fs::path& path) const {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw ManifestError(SDL_GetError());
    for (int y = 0; y < height; ++y) {
      auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
      for (int x = 0; x < width; ++x) {
        const auto& p = pixels[static_cast<size_t>(y) * width + x];
        // Clamped because rounding in the blur's running sums and in the blending can leave values
        // slightly out of range, which would wrap when cast to Uint8. Clear pixels take colour 0,
        // which avoids dividing by zero.
        const float a = std::clamp(p[3], 0.f, 1.f);
        for (int c = 0; c < 3; ++c) {
          row[x * 4 + c] =
              static_cast<Uint8>(std::lround(a > 0 ? std::clamp(p[c] / a, 0.f, 1.f) * 255 : 0));
        }
        row[x * 4 + 3] = static_cast<Uint8>(std::lround(a * 255));
      }
    }
    // The resource path may name folders that do not exist yet; existing ones are no error.
    fs::create_directories(path.parent_path());
    png_output::SaveSmallestPng(*surface, path);
  }
};

struct FontDeleter {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

// Opens each weight and size once and keeps it, so a series of 50 pictures loads its font a single
// time. The fonts must be closed before TTF_Quit, which holds because the one instance is local to
// Run.
class Fonts {
 public:
  explicit Fonts(fs::path dir) : dir_(std::move(dir)) {}

  TTF_Font& Get(bool bold, int size) {
    // Creates an empty slot on first use. The returned font stays valid as the map grows, because
    // the map holds only a pointer to it.
    auto& font = open_[{bold, size}];
    if (!font) {
      const fs::path file = dir_ / (bold ? "Andika-Bold.ttf" : "Andika-Regular.ttf");
      font.reset(TTF_OpenFont(file.c_str(), size));
      if (!font) throw ManifestError("cannot open font " + file.string() + ": " + TTF_GetError());
      // Light hinting keeps the big letters' shapes true while their edges stay sharp.
      TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    }
    return *font;
  }

 private:
  fs::path dir_;
  std::map<std::pair<bool, int>, std::unique_ptr<TTF_Font, FontDeleter>> open_;
};

// Draws in opaque white so that the alpha of each pixel is the text's coverage; the real colour is
// applied later by Canvas::Paint.
Mask RenderCoverage(TTF_Font& font, const std::string& line, int outline) {
  TTF_SetFontOutline(&font, outline);
  SurfacePtr surface =
      ToRgba(TTF_RenderUTF8_Blended(&font, line.c_str(), SDL_Color{255, 255, 255, 255}));
  // The font is shared through the Fonts cache, so the outline setting is put back for whoever
  // uses it next.
  TTF_SetFontOutline(&font, 0);
  Mask mask(surface->w, surface->h);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) mask.At(x, y) = PixelAt(*surface, x, y)[3] / 255.f;
  }
  return mask;
}

// One line of text: the fill, and the outline ring around it in the same frame.
struct LineLayer {
  Mask fill;
  Mask ring;
  // Box around fill and ring together, in the coordinates of their common frame.
  Bounds ink;
};

LineLayer RenderLine(TTF_Font& font, const std::string& line, int outline) {
  const Mask glyphs = RenderCoverage(font, line, 0);
  // Without an outline the ring is a blank mask of the same size, so the later steps need no
  // special case and painting it changes nothing.
  if (outline == 0) return {glyphs, Mask(glyphs.width, glyphs.height), InkBounds(glyphs)};
  // The stroked rendering is `outline` pixels larger on every side.
  Mask ring = RenderCoverage(font, line, outline);
  Mask fill(ring.width, ring.height);
  // Moves the glyphs into the ring's larger frame so that one position serves both. With an
  // outline of 3, they start at (3, 3).
  Stamp(fill, glyphs, {outline, outline});
  Mask silhouette = ring;
  Stamp(silhouette, fill, {});
  return {fill, ring, InkBounds(silhouette)};
}

// "A\n\nB" gives three lines, the middle one empty, while a final "\n" adds none. A text of just
// "\n" gives one empty line and passes here; LayOutText then rejects it for drawing nothing.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  if (lines.empty()) throw ManifestError("the text is empty");
  return lines;
}

// All three have the size of the picture, as Canvas::Paint needs. The silhouette joins fill and
// ring and is what casts the shadow.
struct TextMasks {
  Mask fill, ring, silhouette;
};

// Text cut off at the edge is a mistake in the manifest, not something to draw.
void RequireInside(const Sprite& sprite, size_t line, const Bounds& ink) {
  // The right and bottom sides are exclusive, so ink ending at 100 still fits a picture 100 pixels
  // wide. Only the text and its outline are tested; a shadow may run off the edge and is clipped.
  if (ink.left >= 0 && ink.top >= 0 && ink.right <= sprite.width && ink.bottom <= sprite.height) {
    return;
  }
  std::ostringstream message;
  message << "the text does not fit in " << sprite.width << "x" << sprite.height << " (line "
          << line << " covers " << ink.left << "," << ink.top << " to " << ink.right << ","
          << ink.bottom << ")";
  throw ManifestError(message.str());
}

// Lines are centred on their ink, so digits with different side bearings sit alike.
TextMasks LayOutText(const Sprite& sprite, TTF_Font& font) {
  // Works in two rounds: the first renders each line and measures the height of the inked block,
  // the second places the lines. The block's full height must be known before even the first line
  // can be placed.
  const int lineSkip = TTF_FontLineSkip(&font);
  std::vector<LineLayer> layers;
  std::optional<Bounds> block;
  for (const auto& line : SplitLines(sprite.text)) {
    // Taken before the push, so the count of layers is this line's index.
    const int top = static_cast<int>(layers.size()) * lineSkip;
    // An empty line gets blank masks without going to the font. Its ink is empty, so both loops
    // skip it, but its index still counts and leaves a gap one line high.
    layers.push_back(line.empty() ? LineLayer{Mask(0, 0), Mask(0, 0), {}}
                                  : RenderLine(font, line, sprite.outline));
    const Bounds& ink = layers.back().ink;
    if (ink.Empty()) continue;
    // Only the vertical extent matters for the block, since each line is centred sideways on its
    // own; left and right are left at 0.
    const Bounds placed{0, top + ink.top, 0, top + ink.bottom};
    block = block ? Bounds{0, std::min(block->top, placed.top), 0,
                           std::max(block->bottom, placed.bottom)}
                  : placed;
  }
  // Reached when no line has ink, for example when the text is only spaces.
  if (!block) throw ManifestError("the text draws nothing");
  // Puts the middle of the ink, not of the font's line box, at the centre plus the offset. In a
  // picture 100 high with ink from 10 to 50, the block starts at 50 - 30 = 20, so the ink covers
  // 30 to 70.
  const int blockTop = sprite.height / 2 + sprite.offset.y - (block->top + block->bottom) / 2;
  TextMasks text{Mask(sprite.width, sprite.height), Mask(sprite.width, sprite.height),
                 Mask(sprite.width, sprite.height)};
  for (size_t i = 0; i < layers.size(); ++i) {
    const LineLayer& layer = layers[i];
    if (layer.ink.Empty()) continue;
    // For a width of 100 and ink from 4 to 24, x is 50 - 14 = 36, which puts the ink at 40 to 60.
    const Point at{sprite.width / 2 + sprite.offset.x - (layer.ink.left + layer.ink.right) / 2,
                   blockTop + static_cast<int>(i) * lineSkip};
    // Must come before stamping, because Stamp drops pixels outside the picture without a word.
    RequireInside(sprite, i + 1,
                  {at.x + layer.ink.left, at.y + layer.ink.top, at.x + layer.ink.right,
                   at.y + layer.ink.bottom});
    Stamp(text.fill, layer.fill, at);
    Stamp(text.ring, layer.ring, at);
  }
  text.silhouette = text.ring;
  Stamp(text.silhouette, text.fill, {});
  return text;
}

void DrawBackground(Canvas& canvas, const fs::path& sprites, const std::string& resource) {
  const fs::path file = sprites / (resource + ".svg");
  if (!fs::exists(file))
    throw ManifestError("background \"" + resource + "\": no " + file.string());
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) throw ManifestError("cannot read " + file.string() + ": " + SDL_GetError());
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(stream, canvas.width, canvas.height);
  // The SVG loader leaves the stream open, so it is closed here before the result is tested, on
  // success and failure alike.
  SDL_RWclose(stream);
  if (!picture) throw ManifestError("cannot draw " + file.string() + ": " + IMG_GetError());
  // ToRgba takes over the loaded surface, and its temporary result lives until DrawPicture
  // returns.
  canvas.DrawPicture(*ToRgba(picture));
}

// Paints from back to front: background, shadow, outline, fill. Where the ring and the fill
// overlap, the fill's colour wins because it comes last.
void DrawSprite(const Sprite& sprite, const Options& options, Fonts& fonts) {
  Canvas canvas(sprite.width, sprite.height);
  if (sprite.background) DrawBackground(canvas, options.sprites, *sprite.background);
  const TextMasks text = LayOutText(sprite, fonts.Get(sprite.bold, sprite.fontSize));
  if (sprite.shadow) {
    // Fill and outline cast one joint shadow, so it does not get darker where they overlap.
    Mask shifted(sprite.width, sprite.height);
    Stamp(shifted, text.silhouette, {sprite.shadow->x, sprite.shadow->y});
    // The blur grows with the text but never drops below 2: size 120 gives a radius of 4, size 40
    // would give 1 and is raised to 2.
    canvas.Paint(Blur(shifted, std::max(2, sprite.fontSize / 30)), sprite.shadowColor);
  }
  canvas.Paint(text.ring, sprite.outlineColor);
  canvas.Paint(text.fill, sprite.color);
  canvas.SavePng(options.out / (sprite.out + ".png"));
}

// ---------------------------------------------------------------- build bookkeeping

std::string MakeEscaped(const fs::path& path) {
  std::string escaped;
  for (char c : path.string()) {
    if (c == ' ' || c == '#' || c == ':') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// The stamp lists the pictures made; the depfile lets the build redraw when a background changes.
void WriteBuildRecords(const Options& options, const std::vector<fs::path>& pictures,
                       const std::set<fs::path>& inputs) {
  // Run gets here only after every picture has been saved, so a failed run does not refresh the
  // stamp.
  if (!options.stamp.empty()) {
    std::ofstream stamp(options.stamp);
    for (const auto& picture : pictures) stamp << picture.string() << '\n';
  }
  if (!options.depfile.empty()) {
    std::ofstream depfile(options.depfile);
    // The rule's target is the stamp and its prerequisites are the inputs, one per continued line.
    // The set has already sorted them and removed repeats.
    depfile << MakeEscaped(options.stamp) << ":";
    for (const auto& input : inputs) depfile << " \\\n  " << MakeEscaped(input);
    depfile << '\n';
  }
}

// Paths are made absolute as they are read, so the build records do not depend on the directory
// the tool was started in. If a flag is repeated, the last value wins.
Options ParseOptions(int argc, char** argv) {
  Options options;
  const std::map<std::string, fs::path*> flags = {
      {"--manifest", &options.manifest}, {"--sprites", &options.sprites},
      {"--fonts", &options.fonts},       {"--out", &options.out},
      {"--stamp", &options.stamp},       {"--depfile", &options.depfile}};
  // Takes arguments in pairs and stops before a last flag that has no value; the parity test below
  // catches that one.
  for (int i = 1; i + 1 < argc; i += 2) {
    const auto flag = flags.find(argv[i]);
    if (flag == flags.end()) throw UsageError(std::string("unknown option ") + argv[i]);
    *flag->second = fs::absolute(argv[i + 1]);
  }
  // argc counts the program name, so complete pairs make it odd. The last condition demands the
  // stamp and the depfile together or not at all, since the depfile's rule names the stamp.
  if (argc % 2 == 0 || options.manifest.empty() || options.sprites.empty() ||
      options.fonts.empty() || options.out.empty() ||
      options.depfile.empty() != options.stamp.empty()) {
    throw UsageError(
        "usage: textsprites --manifest FILE --sprites DIR --fonts DIR --out DIR "
        "[--stamp FILE --depfile FILE]");
  }
  return options;
}

// Pictures are drawn in manifest order and the first failure ends the run; those already saved
// stay on disk.
void Run(const Options& options) {
  const auto entries = ReadManifest(options.manifest);
  Fonts fonts(options.fonts);
  std::vector<fs::path> pictures;
  std::set<fs::path> inputs{options.manifest};
  for (const auto& [label, sprites] : entries) {
    try {
      for (const auto& sprite : sprites) {
        // Many pictures may share a background, and the set keeps it once.
        if (sprite.background) inputs.insert(options.sprites / (*sprite.background + ".svg"));
        DrawSprite(sprite, options, fonts);
        pictures.push_back(options.out / (sprite.out + ".png"));
      }
    } catch (const std::exception& error) {
      // Catches every standard exception, so a file system error while saving also gets its
      // entry's label.
      throw ManifestError(label + ": " + error.what());
    }
  }
  WriteBuildRecords(options, pictures, inputs);
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kFailed = 2;
  // Declared outside the try blocks so that the handler around Run can still name the manifest.
  Options options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const UsageError& error) {
    std::cerr << "textsprites: " << error.what() << '\n';
    return kFailed;
  }
  // Only SDL_ttf is started: all drawing is done on surfaces in memory, which need no SDL video.
  if (TTF_Init() != 0) {
    std::cerr << "textsprites: cannot start SDL_ttf: " << TTF_GetError() << '\n';
    return kFailed;
  }
  int status = 0;
  try {
    Run(options);
  } catch (const std::exception& error) {
    std::cerr << "textsprites: " << options.manifest.string() << ": " << error.what() << '\n';
    status = kFailed;
  }
  // By now Run has returned or been unwound, so its fonts are already closed, as SDL_ttf requires.
  TTF_Quit();
  return status;
}
