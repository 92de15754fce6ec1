#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/SdlColor.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

bool OwnSize(int texW, int texH, Vec2 size) {
  return std::abs(static_cast<float>(texW) - size.x) < 1 && std::abs(static_cast<float>(texH) - size.y) < 1;
}

// A texture within a pixel of the drawn size is drawn at its own size: a plain copy, where a
// fraction of a pixel more would make SDL scale it through a temporary surface.
void SnapToTexture(int texW, int texH, float& w, float& h) {
  if (OwnSize(texW, texH, {w, h})) {
    w = static_cast<float>(texW);
    h = static_cast<float>(texH);
  }
}

// Seeds keeping the kinds of draw apart in their fingerprints.
constexpr uint64_t kCopies = 1, kFills = 2, kShapes = 3, kWorlds = 4;
// A canvas for the world more than this much larger than the view, each way (a camera zooming out
// far past any size it rested at), would cost more than the copies it saves.
constexpr float kLargestCanvas = 1.6f;

// The output's own pixel format, so the canvas is copied onto it without converting.
Uint32 OutputFormat(SDL_Renderer* sdl) {
  SDL_Window* window = SDL_RenderGetWindow(sdl);
  const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  return format != SDL_PIXELFORMAT_UNKNOWN ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

// Reads the first rectangle unconditionally, so `count` must be at least 1; FillRectsPixels
// returns early otherwise.
PixelRect BoundsOf(const SDL_FRect* rects, int count) {
  float x0 = rects[0].x, y0 = rects[0].y, x1 = x0 + rects[0].w, y1 = y0 + rects[0].h;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, rects[i].x), y0 = std::min(y0, rects[i].y);
    x1 = std::max(x1, rects[i].x + rects[i].w), y1 = std::max(y1, rects[i].y + rects[i].h);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void ApplyColor(SDL_Texture* texture, Color c) {
  SDL_SetTextureColorMod(texture, SdlChannel(c.r), SdlChannel(c.g), SdlChannel(c.b));
  SDL_SetTextureAlphaMod(texture, SdlChannel(c.a));
}

// One side of a stretched copy cut to the output. SDL lands the whole copy on whole pixels, the
// fractions of its start and of its length cut off, and maps its source onto them; the cut copy
// lands on what shows of those, from the source pixels that cover it (a fraction of a pixel more
// at most, squeezed in).
struct Span {
  int from, to;         // source pixels
  float start, length;  // output pixels, whole
};
std::optional<Span> CutToOutput(float start, float length, int sourceLength, int limit) {
  const int first = static_cast<int>(start), count = static_cast<int>(length);
  const int shownFrom = std::max(first, 0), shownTo = std::min(first + count, limit);
  if (shownTo <= shownFrom || count <= 0) return std::nullopt;
  const double perPixel = static_cast<double>(sourceLength) / count;
  int from = std::clamp(static_cast<int>(std::floor((shownFrom - first) * perPixel)), 0, sourceLength);
  int to = std::clamp(static_cast<int>(std::ceil((shownTo - first) * perPixel)), from, sourceLength);
  if (to == from) return std::nullopt;
  return Span{from, to, static_cast<float>(shownFrom), static_cast<float>(shownTo - shownFrom)};
}
}  // namespace

// A picture many screens across (a scale run away at run time) shows nothing useful, and a
// software renderer would allocate a buffer of its full size to turn it: it is left out.
bool DrawContext::FitsOnScreen(float w, float h) const {
  // The longer side limits both dimensions: a 1200 by 800 viewport allows 9600 pixels either way.
  // A NaN size fails the comparisons below and is left out too.
  const float largest = 8 * std::max({view_.viewport.w, view_.viewport.h, 1.0f});
  return w <= largest && h <= largest;
}

std::unique_ptr<OwnedTexture> TakeSurfaceAsTexture(SDL_Renderer* sdl, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, surface);
  // Read before the surface goes, which is freed whether or not a texture came of it.
  int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  // Without a number of its own, the texture would look the same as any other unnumbered one to
  // the frame's damage.
  NumberTexture(texture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_unique<OwnedTexture>(texture, w, h);
}

void DrawContext::DrawSprite(const Sprite& sprite, const Affine2& world, Vec2 size, Vec2 pivot, Color color,
                             Vec2 textureOffset, bool flipX) {
  if (color.a <= 0 && !preparing_) return;
  float ppu = view_.PixelsPerUnit();
  float scaleX = std::sqrt(world.a * world.a + world.b * world.b);
  float scaleY = std::sqrt(world.c * world.c + world.d * world.d);
  bool mirrored = world.a * world.d - world.b * world.c < 0;
  float w = size.x * scaleX * ppu, h = size.y * scaleY * ppu;
  if (w < 0.5f || h < 0.5f || !FitsOnScreen(w, h)) return;
  Vec2 origin = view_.WorldToPixel({world.tx, world.ty});
  // Turned any way, the picture stays within its longer side of the pivot.
  float reach = std::max(w, h);
  PixelRect around{origin.x - reach, origin.y - reach, 2 * reach, 2 * reach};
  if (preparing_) return Prepare(sprite, {w, h}, around, color);
  // Nothing of it would show; its picture need not even be made yet.
  if (!OnScreen(around)) return;
  SDL_Texture* texture = textures_.Get(sprite, {w, h});
  if (!texture) return;
  ApplyColor(texture, color);
  int texW = 0, texH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  if (canvas_ && canvas_->settling && OwnSize(texW, texH, {w, h})) AskForOwnSize(sprite, {w, h});
  SnapToTexture(texW, texH, w, h);

  SDL_FPoint center{pivot.x * w, (1 - pivot.y) * h};
  double angle = -std::atan2(world.b, world.a) * kRadToDeg;
  int flip = (mirrored != flipX) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;

  float offset = textureOffset.x - std::floor(textureOffset.x);
  if (!(offset > 0 && offset < 1)) {
    SDL_FRect dst{origin.x - center.x, origin.y - center.y, w, h};
    Copy(texture, nullptr, dst, angle, center, flip, color);
    return;
  }
  // A scrolled picture is drawn in two pieces: its right part on the left, then its left part.
  int split = static_cast<int>(std::lround(offset * texW));
  float splitPx = w * (1 - offset);
  SDL_Rect right{split, 0, texW - split, texH}, left{0, 0, split, texH};
  SDL_FRect dstRight{origin.x - center.x, origin.y - center.y, splitPx, h};
  SDL_FRect dstLeft{origin.x - center.x + splitPx, origin.y - center.y, w - splitPx, h};
  SDL_FPoint centerRight = center, centerLeft{center.x - splitPx, center.y};
  Copy(texture, &right, dstRight, angle, centerRight, flip, color);
  Copy(texture, &left, dstLeft, angle, centerLeft, flip, color);
}

void DrawContext::BeginWorld(Color background) {
  Camera* camera = Camera::Main();
  if (preparing_ || !camera) return;
  const float size = view_.orthographicSize;
  std::optional<CameraZoom::Drawing> drawing = camera->zoom.Drawn(size, textures_.Frame());
  // The view is drawn again whole when the world goes into or out of a canvas, or it zooms.
  if (damage_) {
    const float mark[3] = {drawing ? drawing->size : 0, drawing ? size : 0, drawing && drawing->settling ? 1.0f : 0};
    return damage_->Add(Fingerprint(mark, sizeof mark, kWorlds), view_.viewport);
  }
  if (!drawing) return;
  // Canvas pixels per output pixel: each picture lands in the canvas at the size it has a texture of.
  const float scale = size / drawing->size;
  const int w = static_cast<int>(std::lround(view_.viewport.w * scale));
  const int h = static_cast<int>(std::lround(view_.viewport.h * scale));
  if (w < 1 || h < 1 || scale > kLargestCanvas) return;
  SDL_Texture* texture = camera->zoom.Canvas(sdl_, OutputFormat(sdl_), w, h);
  if (!texture || SDL_SetRenderTarget(sdl_, texture) != 0) return;
  // In motion the canvas is stretched unfiltered, a third of the cost of a filtered stretch; once
  // the camera has stopped, filtered until the pictures at its size are in.
  SDL_SetTextureScaleMode(texture, drawing->settling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const SDL_Rect drawn{0, 0, w, h};
  SetSdlDrawColor(sdl_, {background.r, background.g, background.b, 1});
  SDL_RenderFillRect(sdl_, &drawn);
  canvas_ = WorldCanvas{&camera->zoom, texture, drawn, scale, drawing->settling, true, view_, output_};
  view_ = {{0, 0, static_cast<float>(w), static_cast<float>(h)}, view_.center, size};
  output_ = SDL_Point{w, h};
}

void DrawContext::EndWorld() {
  if (!canvas_) return;
  WorldCanvas canvas = *std::exchange(canvas_, std::nullopt);
  SDL_SetRenderTarget(sdl_, nullptr);
  view_ = canvas.outputView;
  output_ = canvas.output;
  const PixelRect& v = view_.viewport;
  const SDL_FRect to{v.x, v.y, v.w, v.h};
  SDL_RenderCopyF(sdl_, canvas.texture, &canvas.drawn, &to);
  if (canvas.settling && canvas.picturesIn) canvas.zoom->PicturesIn();
}

// While the camera settles, a still picture (one copied 1:1 into the canvas; one in motion of its
// own never has a texture of every size it passes) is also asked for at its size on the output, so
// that size is made, and noted when it is not in yet.
void DrawContext::AskForOwnSize(const Sprite& sprite, Vec2 canvasSize) {
  const Vec2 size{canvasSize.x / canvas_->scale, canvasSize.y / canvas_->scale};
  SDL_Texture* own = textures_.Get(sprite, size);
  int w = 0, h = 0;
  if (!own || SDL_QueryTexture(own, nullptr, nullptr, &w, &h) != 0 || !OwnSize(w, h, size)) canvas_->picturesIn = false;
}

bool DrawContext::MayRenderText() {
  // The deadline binds only while preparing, and the first text passes even when it is over, so
  // each pass makes progress. LeaveTexts outranks all of this.
  bool inTime = !preparing_ || !textsUntil_ || !renderedText_ || std::chrono::steady_clock::now() < *textsUntil_;
  if (!leaveTexts_ && inTime) {
    renderedText_ = true;
    return true;
  }
  // Tells the caller, through TextsLeft, that another pass is needed.
  textsLeft_ = true;
  return false;
}

bool DrawContext::OnScreen(const PixelRect& r) const {
  const PixelRect& v = view_.viewport;
  // Strict comparisons: a rectangle that merely touches the viewport's edge is not on screen.
  return r.x < v.x + v.w && r.x + r.w > v.x && r.y < v.y + v.h && r.y + r.h > v.y;
}

// What is on screen in the scene's first frame is needed at once; what is transparent, hidden or
// waiting outside the view (a panel that slides in) can be rasterised behind the game's frames.
void DrawContext::Prepare(const Sprite& sprite, Vec2 pixelSize, const PixelRect& reach, Color color) {
  if (textsOnly_) return;
  bool now = need_ == TextureCache::Need::Now && OnScreen(reach) && color.a > 0;
  textures_.Request(sprite, pixelSize, now ? TextureCache::Need::Now : TextureCache::Need::Later);
}

void DrawContext::DrawTexturePixels(SDL_Texture* texture, const PixelRect& rect, float angleDegrees, Color color) {
  if (!texture || color.a <= 0 || preparing_ || !FitsOnScreen(rect.w, rect.h)) return;
  ApplyColor(texture, color);
  SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
  Copy(texture, nullptr, dst, angleDegrees, {rect.w / 2, rect.h / 2}, SDL_FLIP_NONE, color);
}

void DrawContext::DrawSpritePixels(const Sprite& sprite, const PixelRect& rect, float angleDegrees, Color color) {
  if (rect.w < 0.5f || rect.h < 0.5f || !FitsOnScreen(rect.w, rect.h)) return;
  if (preparing_) return Prepare(sprite, {rect.w, rect.h}, rect, color);
  SDL_Texture* texture = textures_.Get(sprite, {rect.w, rect.h});
  int texW = 0, texH = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH) != 0) return;
  PixelRect snapped = rect;
  SnapToTexture(texW, texH, snapped.w, snapped.h);
  // Centres the snapped size in the rectangle asked for: 99.4 wide at x 10, snapped to 100, moves
  // to x 9.7.
  snapped.x += (rect.w - snapped.w) / 2;
  snapped.y += (rect.h - snapped.h) / 2;
  DrawTexturePixels(texture, snapped, angleDegrees, color);
}

void DrawContext::FillRectPixels(const PixelRect& rect, Color color) {
  SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  FillRectsPixels(&r, 1, color);
}

void DrawContext::FillRectsPixels(const SDL_FRect* rects, int count, Color color) {
  if (color.a <= 0 || count <= 0 || preparing_) return;
  if (damage_) {
    // The whole batch counts as one draw, so moving one rectangle marks the area around all of
    // them.
    PixelRect bounds = BoundsOf(rects, count);
    SDL_Color c = ToSdlColor(color);
    uint64_t f = Fingerprint(rects, sizeof(SDL_FRect) * static_cast<size_t>(count), Fingerprint(&c, sizeof c, kFills));
    return damage_->Add(f, bounds);
  }
  SetSdlDrawColor(sdl_, color);
  SDL_RenderFillRectsF(sdl_, rects, count);
}

void DrawContext::FillGeometryPixels(const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                                     Color color) {
  if (color.a <= 0 || count <= 0 || preparing_) return;
  if (damage_) {
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (int i = 1; i < count; ++i) {
      x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
      y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
    }
    // `color` is not hashed, as SDL_RenderGeometry takes its colours from the vertices and their
    // bytes are covered here.
    uint64_t f = Fingerprint(vertices, sizeof(SDL_Vertex) * static_cast<size_t>(count),
                             Fingerprint(indices, sizeof(int) * static_cast<size_t>(indexCount), kShapes));
    return damage_->Add(f, {x0, y0, x1 - x0, y1 - y0});
  }
  SetSdlDrawColor(sdl_, color);
  SDL_RenderGeometry(sdl_, nullptr, vertices, count, indices, indexCount);
}

void DrawContext::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, double angle,
                       SDL_FPoint center, int flip, Color color) {
  if (damage_) {
    struct {
      uint64_t texture;
      SDL_Rect source;
      SDL_FRect dst;
      double angle;
      SDL_FPoint center;
      int flip;
      SDL_Color color;
    } draw{TextureNumber(texture), source ? *source : SDL_Rect{}, dst, angle, center, flip, ToSdlColor(color)};
    // Turned about its centre point, the copy stays within the circle that point's farthest corner draws.
    float reach = angle == 0 ? 0 : std::hypot(std::max(center.x, dst.w - center.x), std::max(center.y, dst.h - center.y));
    PixelRect bounds = angle == 0 ? PixelRect{dst.x, dst.y, dst.w, dst.h}
                                  : PixelRect{dst.x + center.x - reach, dst.y + center.y - reach, 2 * reach, 2 * reach};
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    float sourceW = static_cast<float>(source ? source->w : w), sourceH = static_cast<float>(source ? source->h : h);
    bool stretched = angle != 0 || dst.w != sourceW || dst.h != sourceH;
    return damage_->Add(Fingerprint(&draw, sizeof draw, kCopies), bounds, stretched);
  }
  if (angle == 0 && flip == SDL_FLIP_NONE) return CopyStraight(texture, source, dst, color.a >= 1);
  SDL_RenderCopyExF(sdl_, texture, source, &dst, angle, &center, static_cast<SDL_RendererFlip>(flip));
}

// A picture with an opaque body, drawn opaque, is copied in up to five pieces: the body without
// blending, the soft edges around it blended as usual (each the same pixels a whole blended copy
// gives: a blend of an opaque pixel is that pixel).
void DrawContext::CopyStraight(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, bool opaque) {
  SDL_Rect whole{0, 0, 0, 0};
  if (!source) {
    SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h);
    source = &whole;
  }
  SDL_Rect body = textures_.OpaqueBodyOf(texture), inside{0, 0, 0, 0};
  if (!opaque || !SDL_IntersectRect(&body, source, &inside)) {
    CopyPiece(texture, *source, dst);
    return;
  }
  float perX = dst.w / static_cast<float>(source->w), perY = dst.h / static_cast<float>(source->h);
  // A 1:1 copy lands where SDL puts the whole one, at whole pixels (it cuts the fraction off).
  bool same = perX == 1 && perY == 1;
  float x = same ? std::trunc(dst.x) : dst.x, y = same ? std::trunc(dst.y) : dst.y;
  auto piece = [&](int x0, int y0, int x1, int y1, SDL_BlendMode blend) {
    if (x1 <= x0 || y1 <= y0) return;
    SDL_FRect to{x + static_cast<float>(x0 - source->x) * perX, y + static_cast<float>(y0 - source->y) * perY,
                 static_cast<float>(x1 - x0) * perX, static_cast<float>(y1 - y0) * perY};
    SDL_SetTextureBlendMode(texture, blend);
    CopyPiece(texture, {x0, y0, x1 - x0, y1 - y0}, to);
  };
  int left = source->x, top = source->y, right = source->x + source->w, bottom = source->y + source->h;
  int bodyRight = inside.x + inside.w, bodyBottom = inside.y + inside.h;
  piece(inside.x, inside.y, bodyRight, bodyBottom, SDL_BLENDMODE_NONE);
  piece(left, top, right, inside.y, SDL_BLENDMODE_BLEND);
  piece(left, bodyBottom, right, bottom, SDL_BLENDMODE_BLEND);
  piece(left, inside.y, inside.x, bodyBottom, SDL_BLENDMODE_BLEND);
  piece(bodyRight, inside.y, right, bodyBottom, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// SDL's software renderer stretches a copy that crosses the output's edge whole into a temporary
// surface first, as large as the copy (a zoomed backdrop: several frames' worth of memory made and
// cleared every frame). Only what shows is handed to it, so it stretches straight into the frame.
void DrawContext::CopyPiece(SDL_Texture* texture, const SDL_Rect& piece, const SDL_FRect& dst) {
  const SDL_Rect* source = &piece;
  if (!output_) {
    output_.emplace();
    SDL_GetRendererOutputSize(sdl_, &output_->x, &output_->y);
  }
  float w = static_cast<float>(output_->x), h = static_cast<float>(output_->y);
  bool stretched = dst.w != static_cast<float>(source->w) || dst.h != static_cast<float>(source->h);
  bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= w && dst.y + dst.h <= h;
  if (!stretched || inside || source->w <= 0 || source->h <= 0) {
    SDL_RenderCopyF(sdl_, texture, source, &dst);
    return;
  }
  std::optional<Span> x = CutToOutput(dst.x, dst.w, source->w, output_->x);
  std::optional<Span> y = CutToOutput(dst.y, dst.h, source->h, output_->y);
  if (!x || !y) return;
  SDL_Rect cut{source->x + x->from, source->y + y->from, x->to - x->from, y->to - y->from};
  SDL_FRect to{x->start, y->start, x->length, y->length};
  SDL_RenderCopyF(sdl_, texture, &cut, &to);
}

void DrawContext::FillQuadWorld(Vec2 center, Vec2 size, float angleDegrees, Color color) {
  if (color.a <= 0 || preparing_) return;
  float ppu = view_.PixelsPerUnit();
  Vec2 c = view_.WorldToPixel(center);
  // Negated because pixel y runs down: at 90 degrees the offset (hx, 0) lands at (0, -hx),
  // straight above the centre.
  float rad = -angleDegrees / kRadToDeg;
  float cs = std::cos(rad), sn = std::sin(rad);
  float hx = size.x * ppu * 0.5f, hy = size.y * ppu * 0.5f;
  SDL_Color col = ToSdlColor(color);
  SDL_Vertex v[4];
  const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  for (int i = 0; i < 4; ++i)
    v[i] = {{c.x + corners[i][0] * cs - corners[i][1] * sn, c.y + corners[i][0] * sn + corners[i][1] * cs}, col, {0, 0}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  FillGeometryPixels(v, 4, indices, 6, color);
}

void DrawContext::FillPolygonWorld(const Vec2* points, int count, Color color) {
  // Must come before the loops, as the arrays below have room for no more corners.
  count = std::min(count, kMaxPolygonPoints);
  if (color.a <= 0 || count < 3 || preparing_) return;
  SDL_Color col = ToSdlColor(color);
  // Vertex 0 is the hub of the fan; the outline follows it.
  SDL_Vertex v[kMaxPolygonPoints + 1];
  int indices[kMaxPolygonPoints * 3];
  Vec2 sum;
  for (int i = 0; i < count; ++i) {
    Vec2 p = view_.WorldToPixel(points[i]);
    v[i + 1] = {{p.x, p.y}, col, {0, 0}};
    sum = sum + points[i];
  }
  // The average is taken in world units and mapped once, which gives the same point as averaging
  // the pixels.
  Vec2 hub = view_.WorldToPixel(sum * (1.0f / static_cast<float>(count)));
  v[0] = {{hub.x, hub.y}, col, {0, 0}};
  for (int i = 0; i < count; ++i) {
    indices[i * 3] = 0;
    indices[i * 3 + 1] = i + 1;
    // The last triangle wraps to the first corner: with four points, i = 3 gives 0, 4, 1.
    indices[i * 3 + 2] = (i + 1) % count + 1;
  }
  FillGeometryPixels(v, count + 1, indices, count * 3, color);
}

}  // namespace engine
