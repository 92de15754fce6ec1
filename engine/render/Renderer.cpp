#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlColor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
// How long one frame spends on a new scene's pictures and texts; the rest wait for the next frame.
constexpr auto kPictureWork = std::chrono::milliseconds(2);

void RequestHiddenImages(GameObject& object, const UiPlacement& placement, DrawContext& later) {
  if (!object.ActiveInHierarchy())
    for (const auto& c : object.Components())
      if (const auto* image = dynamic_cast<const Image*>(c.get())) image->DrawUi(later, placement);
  for (const auto& child : object.Children())
    if (!child->IsDestroyed()) RequestHiddenImages(*child, PlaceChild(*child, placement), later);
}

// The pictures of the hidden parts of the canvases (a form that opens over the desk, with its
// keyboard), requested for later: the frame that opens them would otherwise make them all itself.
void RequestHiddenImages(Scene& scene, DrawContext& later) {
  scene.Walk([&](GameObject& o) {
    if (o.IsDestroyed()) return false;
    if (!o.GetComponent<Canvas>()) return true;
    if (std::optional<UiPlacement> placement = PlaceOnCanvas(o, later.View()))
      RequestHiddenImages(o, *placement, later);
    return false;
  });
}
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), textures_(sdl) {}

Renderer::Renderer(SDL_Point expected) : sdl_(nullptr), expected_(expected), textures_(nullptr) {}

bool Renderer::Attach(SDL_Renderer* sdl) {
  SDL_Point prepared = expected_;
  sdl_ = sdl;
  textures_.Attach(sdl);
  SDL_Point output = OutputSize();
  return output.x == prepared.x && output.y == prepared.y;
}

SDL_Point Renderer::OutputSize() const {
  SDL_Point size = expected_;
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &size.x, &size.y);
  return size;
}

int Renderer::OutputWidth() const {
  return OutputSize().x;
}

int Renderer::OutputHeight() const {
  return OutputSize().y;
}

CameraView Renderer::MainView() const {
  SDL_Point output = OutputSize();
  if (Camera* camera = Camera::Main()) return camera->ViewFor(output.x, output.y);
  return {Letterbox(output.x, output.y, 1.5f), {0, 0}, 5};
}

DrawContext Renderer::Context() { return DrawContext(sdl_, textures_, MainView()); }

bool Renderer::DrawFrame(Scene& scene, const DrawOver& over) {
  shown_ = true;
  textures_.NextFrame();
  CameraView view = MainView();
  if (damage_) {
    DrawContext record(sdl_, textures_, view);
    record.RecordInto(&*damage_);
    damage_->Begin();
    DrawAll(scene, record, over);
    SDL_Point output = OutputSize();
    std::optional<SDL_Rect> region = damage_->Finish(output.x, output.y);
    if (!region) return false;
    SDL_RenderSetClipRect(sdl_, &*region);
  }
  DrawContext context(sdl_, textures_, view);
  DrawAll(scene, context, over);
  if (damage_) SDL_RenderSetClipRect(sdl_, nullptr);
  return true;
}

void Renderer::DrawAll(Scene& scene, DrawContext& context, const DrawOver& over) {
  const CameraView& view = context.View();
  Camera* camera = Camera::Main();
  Color background = camera ? camera->background : Color{0, 0, 0, 1};
  // Black bars where the window's shape differs from the camera's; the camera's colour inside.
  SDL_Point output = OutputSize();
  float w = static_cast<float>(output.x), h = static_cast<float>(output.y);
  bool bars = view.viewport.w < w - 0.5f || view.viewport.h < h - 0.5f;
  Color clear = bars ? Color{0, 0, 0, 1} : background;
  // A fill, not a clear: a clear would wipe the whole output where only a region is drawn again.
  context.FillRectPixels({0, 0, w, h}, {clear.r, clear.g, clear.b, 1});
  if (bars) context.FillRectPixels(view.viewport, {background.r, background.g, background.b, 1});
  context.BeginWorld(background);
  DrawWorld(scene, context);
  context.EndWorld();
  DrawCanvases(scene, context);
  if (over) over(context);
}

void Renderer::RedrawChangesOnly() { damage_.emplace(); }

void Renderer::RedrawAll() {
  if (damage_) damage_->RedrawAll();
}

void Renderer::DrawWorld(Scene& scene, DrawContext& context) {
  worldOrder_.Clear();
  for (const auto& root : scene.Roots()) CollectWorldItems(*root);
  for (const WorldDrawable* drawable : worldOrder_.Sorted()) drawable->Draw(context);
}

// The visible drawables of an active object and of its active descendants, in hierarchy order.
void Renderer::CollectWorldItems(const GameObject& object) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  for (const auto& c : object.Components())
    if (const WorldDrawable* d = c->AsWorldDrawable(); d && !c->IsDestroyed() && d->IsVisible())
      worldOrder_.Add(d->SortingOrder(), d);
  for (const auto& child : object.Children()) CollectWorldItems(*child);
}

void Renderer::PrepareScene(Scene& scene) {
  shown_ = false;
  textures_.BeginScene();
  DrawContext now(sdl_, textures_, MainView()), later(sdl_, textures_, MainView());
  now.PrepareOnly(TextureCache::Need::Now);
  later.PrepareOnly(TextureCache::Need::Later);
  // Hidden pictures too: a panel that opens later should not stall the frame it opens in.
  scene.Walk([&](GameObject& o) {
    if (o.IsDestroyed()) return false;
    if (const auto* r = o.GetComponent<SpriteRenderer>(); r && r->sprite)
      r->Draw(o.ActiveInHierarchy() && r->enabled ? now : later);
    return true;
  });
  // The texts wait for the workers to be started: the first frame waits on the slowest picture.
  now.LeaveTexts();
  DrawCanvases(scene, now);
  RequestHiddenImages(scene, later);
  textures_.StartRequested();
  textures_.ReleaseUnused();
  textsLeft_ = now.TextsLeft();
}

bool Renderer::PrepareTexts(Scene& scene, std::chrono::steady_clock::time_point until) {
  DrawContext texts(sdl_, textures_, MainView());
  texts.PrepareTextsOnly(until);
  DrawCanvases(scene, texts);
  return texts.TextsLeft();
}

bool Renderer::PicturesPending(Scene& scene) {
  // Once all it shows is ready, a scene's first frame is drawn with no picture work beside it.
  if (!shown_ && !textsLeft_ && !textures_.NowWaiting()) return false;
  auto until = std::chrono::steady_clock::now() + kPictureWork;
  bool pictures = textures_.CollectFinished(until);
  bool texts = textsLeft_;
  // The texts have what time the pictures leave; with none left, they wait for the next frame.
  if (texts && std::chrono::steady_clock::now() < until) textsLeft_ = PrepareTexts(scene, until);
  return pictures || texts;
}

void Renderer::FinishPictures(Scene& scene) {
  textures_.FinishNow();
  RenderTexts(scene);
}

void Renderer::RenderTexts(Scene& scene) {
  if (textsLeft_) textsLeft_ = PrepareTexts(scene, std::chrono::steady_clock::time_point::max());
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) const {
  auto [w, h] = OutputSize();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::string failure =
      !surface ? SDL_GetError()
      : SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0
          ? SDL_GetError()
          : WritePngFile(surface, file);
  SDL_FreeSurface(surface);
  if (!failure.empty()) Log::Error("Cannot save the screenshot " + file.string() + ": " + failure);
  return failure.empty();
}

Renderer* CurrentRenderer() { return CurrentServices().renderer; }

}  // namespace engine
