#pragma once
#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/Vec2.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/TextureCache.h"

namespace engine {

class DrawContext;
class GameObject;
class Scene;
class WorldDrawable;

// Draws a scene through its main camera onto an SDL renderer (a window or an offscreen surface):
// the letterbox bars, the world by sorting order, then the canvases.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  // For an output still being opened (a window): scenes are prepared for one `expected` pixels big,
  // and nothing is drawn until it is attached.
  explicit Renderer(SDL_Point expected);
  // The output is open; false when it is not the size the scene was prepared for.
  bool Attach(SDL_Renderer* sdl);
  bool HasOutput() const { return sdl_ != nullptr; }

  // Something drawn over the frame (the overlays).
  using DrawOver = std::function<void(DrawContext&)>;
  // Draws the frame with the textures made so far (PicturesPending takes in new ones, a slice of a
  // frame at a time); false when only changes are drawn again and there were none.
  bool DrawFrame(Scene& scene, const DrawOver& over = {});
  // From now on a frame draws again only the region where it differs from the last one: for an
  // output whose pixels stay as they were between frames.
  void RedrawChangesOnly();
  // The next frame is drawn whole (the pixels shown may have been lost).
  void RedrawAll();
  // Starts making what a freshly loaded scene will draw, at the sizes it draws them, and lets go of
  // the pictures it does not use. Draws nothing.
  void PrepareScene(Scene& scene);
  // Takes in the pictures made so far and renders some more texts; true while some the scene's
  // first frame shows are not ready, and in the call that readied the last of them.
  bool PicturesPending(Scene& scene);
  // Waits for the pictures and texts the scene's first frame shows.
  void FinishPictures(Scene& scene);
  // Renders the prepared scene's texts at once; before there is an output, into pixels its first
  // frame makes textures of.
  void RenderTexts(Scene& scene);
  // Whether some of what PicturesPending takes in is ready for it now, rather than still being made.
  bool PictureWorkInHand() const { return textsLeft_ || textures_.ArrivedWaiting(); }

  // In pixels; the size expected until an output is attached.
  SDL_Point OutputSize() const;
  int OutputWidth() const;
  int OutputHeight() const;
  // The main camera's mapping for the current output (a default view when there is no camera).
  CameraView MainView() const;
  Vec2 ScreenToWorld(Vec2 pixel) const { return MainView().PixelToWorld(pixel); }
  // The last drawn frame as a PNG file.
  bool SaveScreenshot(const std::filesystem::path& file) const;

  SDL_Renderer* Sdl() const { return sdl_; }
  TextureCache& Textures() { return textures_; }
  // For drawing over a finished frame (overlays).
  DrawContext Context();

 private:
  void DrawAll(Scene& scene, DrawContext& context, const DrawOver& over);
  void DrawWorld(Scene& scene, DrawContext& context);
  void CollectWorldItems(const GameObject& object);
  // Renders the canvases' texts not yet rendered, until `until`; whether some are left.
  bool PrepareTexts(Scene& scene, std::chrono::steady_clock::time_point until);

  SDL_Renderer* sdl_;
  SDL_Point expected_{};  // the output's size until it is attached
  TextureCache textures_;
  std::optional<FrameDamage> damage_;
  bool textsLeft_ = false;
  bool shown_ = false;  // the prepared scene's first frame has been drawn
  // Filled afresh every frame; kept only so that its memory is reused.
  DrawOrder worldOrder_;
};

Renderer* CurrentRenderer();

}  // namespace engine
