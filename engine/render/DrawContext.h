#pragma once
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/CameraZoom.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

class FrameDamage;

// A texture the caller owns (rendered text, a generated image); freed with the handle.
struct OwnedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  OwnedTexture() = default;
  OwnedTexture(SDL_Texture* t, int w, int h) : texture(t), width(w), height(h) {}
  OwnedTexture(const OwnedTexture&) = delete;
  OwnedTexture& operator=(const OwnedTexture&) = delete;
  ~OwnedTexture() {
    if (texture) SDL_DestroyTexture(texture);
  }
};

// A blended texture of the surface, which is freed; null when SDL cannot make one.
std::unique_ptr<OwnedTexture> TakeSurfaceAsTexture(SDL_Renderer* sdl, SDL_Surface* surface);

// Where drawing goes in one frame: the SDL renderer, the camera's mapping and the picture cache.
class DrawContext {
 public:
  DrawContext(SDL_Renderer* sdl, TextureCache& textures, const CameraView& view)
      : sdl_(sdl), textures_(textures), view_(view) {}

  // Drawing that only requests the pictures it would draw (transparent ones too), copying nothing.
  void PrepareOnly(TextureCache::Need need) {
    preparing_ = true;
    need_ = need;
  }

  // While preparing, texts not yet rendered are left for a later pass of their own.
  void LeaveTexts() { leaveTexts_ = true; }
  // Preparing that renders texts only, requesting no pictures, and only until `until` (at least one
  // each pass), so a scene's texts can be spread over several frames.
  void PrepareTextsOnly(std::chrono::steady_clock::time_point until) {
    preparing_ = textsOnly_ = true;
    textsUntil_ = until;
  }
  // Whether a text not yet rendered may be rendered now; when not, it is left for a later pass.
  bool MayRenderText();
  bool TextsLeft() const { return textsLeft_; }

  // The world is drawn between these: while the main camera zooms, into a canvas at a size its
  // pictures have textures at, which is then stretched over the view (see CameraZoom).
  void BeginWorld(Color background);
  void EndWorld();

  const CameraView& View() const { return view_; }
  SDL_Renderer* Sdl() const { return sdl_; }

  // A picture of `size` world units whose pivot sits at the origin of `world`, rotated and scaled
  // with it. `textureOffset` scrolls the picture inside its rectangle, wrapping around.
  void DrawSprite(const Sprite& sprite, const Affine2& world, Vec2 size, Vec2 pivot, Color color,
                  Vec2 textureOffset = {}, bool flipX = false);
  // The same for a picture that is already a texture, placed in output pixels (UI, text).
  void DrawTexturePixels(SDL_Texture* texture, const PixelRect& rect, float angleDegrees, Color color);
  void DrawSpritePixels(const Sprite& sprite, const PixelRect& rect, float angleDegrees, Color color);
  void FillRectPixels(const PixelRect& rect, Color color);
  void FillRectsPixels(const SDL_FRect* rects, int count, Color color);
  // Triangles in output pixels, all of one colour.
  void FillGeometryPixels(const SDL_Vertex* vertices, int count, const int* indices, int indexCount, Color color);
  // Drawing that only notes down what it would draw, for the frame's damage, drawing nothing.
  void RecordInto(FrameDamage* damage) { damage_ = damage; }
  // False for a drawing so large that it is left out (see DrawContext.cpp).
  bool FitsOnScreen(float w, float h) const;
  // Whether any of a rectangle of pixels is inside the camera's viewport.
  bool OnScreen(const PixelRect& r) const;
  // A world-space filled rectangle centred at `center`, turned by `angleDegrees` (particles).
  void FillQuadWorld(Vec2 center, Vec2 size, float angleDegrees, Color color);
  // A filled world-space outline of up to kMaxPolygonPoints corners, fanned from their average: right
  // for convex shapes and for stars (particles). Extra corners are left out.
  static constexpr int kMaxPolygonPoints = 32;
  void FillPolygonWorld(const Vec2* points, int count, Color color);

 private:
  void Prepare(const Sprite& sprite, Vec2 pixelSize, const PixelRect& reach, Color color);
  void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, double angle, SDL_FPoint center,
            int flip, Color color);
  void CopyStraight(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, bool opaque);
  void CopyPiece(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dst);
  void AskForOwnSize(const Sprite& sprite, Vec2 canvasSize);

  // The world's canvas while it is drawn into, and what drawing on the output goes back to.
  struct WorldCanvas {
    CameraZoom* zoom;
    SDL_Texture* texture;
    SDL_Rect drawn;
    float scale;  // canvas pixels per output pixel
    bool settling;
    bool picturesIn;  // so far, every picture drawn has a texture at its size on the output
    CameraView outputView;
    std::optional<SDL_Point> output;
  };

  SDL_Renderer* sdl_;
  TextureCache& textures_;
  CameraView view_;
  bool preparing_ = false;
  bool textsOnly_ = false;
  bool leaveTexts_ = false;
  FrameDamage* damage_ = nullptr;
  TextureCache::Need need_ = TextureCache::Need::Now;
  std::optional<std::chrono::steady_clock::time_point> textsUntil_;
  bool renderedText_ = false;
  bool textsLeft_ = false;
  std::optional<SDL_Point> output_;  // the output's size in pixels, asked for once
  std::optional<WorldCanvas> canvas_;
};

}  // namespace engine
