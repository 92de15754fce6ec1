/*
 * Runs a game one fixed frame at a time on scripted input and reads its state back as JSON. The
 * harness either builds a Runtime of its own, with a software renderer, silent audio and a
 * recording platform, or borrows a live one; frames, gestures and lookups go through runtime_
 * either way. Gestures take world points, turn them into pixels and end in Step, which feeds the
 * input, advances the game, draws and tells the frame listener. Gestures on a named object first
 * go through Find and WorldBoundsOf to get the point to press.
 */
#include "engine/app/Harness.h"

#include <cmath>
#include <random>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
// The random number in the name keeps harnesses that run side by side out of each other's saves.
std::filesystem::path MakeTempDir() {
  std::random_device device;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("busyoffice-" + std::to_string(device()));
  std::filesystem::create_directories(dir);
  return dir;
}

nlohmann::json ToJson(Vec3 v) {
  return {v.x, v.y, v.z};
}
nlohmann::json ToJson(Vec2 v) {
  return {v.x, v.y};
}
nlohmann::json ToJson(Color c) {
  return {c.r, c.g, c.b, c.a};
}
}  // namespace

Harness::Harness(Setup setup) : setup_(std::move(setup)) {
  // tempDir_ is set only here, which marks the folder as the harness's own to delete; a folder the
  // caller named is left in place at the end.
  if (setup_.dataDir.empty()) setup_.dataDir = tempDir_ = MakeTempDir();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, setup_.width, setup_.height, 32, SDL_PIXELFORMAT_ARGB8888);
  sdlRenderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  Runtime::Config config;
  // With an output to come, the renderer already exists but is withheld from the game until
  // AttachOutput hands it over.
  config.sdlRenderer = setup_.outputToCome ? nullptr : sdlRenderer_;
  config.outputToCome = setup_.outputToCome;
  config.audio = std::make_unique<SilentAudioDevice>();
  config.platform = std::make_unique<RecordingPlatform>();
  config.dataDir = setup_.dataDir;
  config.network = setup_.network;
  config.seed = setup_.seed;
  config.waitForPictures = setup_.waitForPictures;
  config.redrawChangesOnly = setup_.redrawChangesOnly;
  config.pictureStore = setup_.pictureStore;
  config.scenesFolder = setup_.scenesFolder.empty() ? GameAssetPaths().ScenesFolder() : setup_.scenesFolder;
  ownRuntime_ = std::make_unique<Runtime>(std::move(config));
  runtime_ = ownRuntime_.get();
}

// ownRuntime_ stays empty, and the destructor takes that as the sign that nothing here is its to
// tear down.
Harness::Harness(Runtime& live) : runtime_(&live) {}

Harness::~Harness() {
  if (!ownRuntime_) return;
  // The order matters: the game was given a pointer to the renderer, and the renderer draws into
  // the surface, so each goes before what it depends on.
  ownRuntime_.reset();
  // Fonts are shared by whichever game draws; the one that ends closes them, so leak checks stay meaningful.
  CloseGameFonts();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
  // With an error code remove_all reports a failed deletion there instead of throwing out of the
  // destructor.
  std::error_code ec;
  if (!tempDir_.empty()) std::filesystem::remove_all(tempDir_, ec);
}

void Harness::AttachOutput() {
  runtime_->AttachOutput(sdlRenderer_, setup_.redrawChangesOnly);
}

void Harness::LoadSceneFile(const std::filesystem::path& file) {
  // A scene loaded by file has no place in the build list, so -1 is passed as its index.
  runtime_->GetScenes().LoadNow(file, -1);
}

void Harness::LoadBuildIndex(int buildIndex) {
  const auto& list = runtime_->GetScenes().BuildList();
  auto it = list.find(buildIndex);
  if (it == list.end()) throw SceneError("no scene with build index " + std::to_string(buildIndex));
  runtime_->GetScenes().LoadNow(it->second, buildIndex);
}

// BeginFrame comes before the events so that they belong to the frame about to run. The time
// passed to the listener is taken before the listener is called, so a listener that sleeps to pace
// the frames doesn't lengthen its own measurement.
void Harness::Step(const std::function<void(Input&)>& events) {
  auto start = std::chrono::steady_clock::now();
  Input& input = runtime_->GetInput();
  input.BeginFrame();
  if (events) events(input);
  runtime_->Frame(Runtime::kFixedStep);
  if (setup_.draw) runtime_->Draw();
  if (afterEachFrame_) afterEachFrame_(std::chrono::steady_clock::now() - start);
}

void Harness::Frames(int count) {
  for (int i = 0; i < count; ++i) Step();
}

// Rounds to the nearest whole frame: 0.5 s gives 30 frames, 0.02 s gives 1 and 0.005 s gives none.
void Harness::Seconds(float seconds) {
  Frames(static_cast<int>(std::lround(seconds / Runtime::kFixedStep)));
}

// Without a renderer there is no view to convert with, and the world point is returned unchanged.
Vec2 Harness::WorldToPixel(Vec2 world) const {
  Renderer* renderer = runtime_->GetRenderer();
  return renderer ? renderer->MainView().WorldToPixel(world) : world;
}

// The point is remembered in world units because Release takes none: it lifts the pointer where
// the last Press, Move or Click left it, converted with the view of its own frame.
void Harness::Press(Vec2 world) {
  pointerWorld_ = world;
  Step([&](Input& in) { in.PointerDown(WorldToPixel(world)); });
}

void Harness::Move(Vec2 world) {
  pointerWorld_ = world;
  Step([&](Input& in) { in.PointerMove(WorldToPixel(world)); });
}

void Harness::Release() {
  Step([&](Input& in) { in.PointerUp(WorldToPixel(pointerWorld_)); });
  GestureEnded();
}

void Harness::Tap(Vec2 world) {
  Press(world);
  Release();
}

void Harness::Click(Vec2 world) {
  pointerWorld_ = world;
  Step([&](Input& in) {
    in.PointerDown(WorldToPixel(world));
    in.PointerUp(WorldToPixel(world));
  });
  GestureEnded();
}

// An interface object has no bounds while there is no renderer, so its position serves instead.
std::optional<Vec2> Harness::CentreOf(const std::string& name) const {
  GameObject* object = Find(name);
  if (!object) return std::nullopt;
  std::optional<Bounds> bounds = WorldBoundsOf(*object);
  return bounds ? bounds->Center() : object->transform.Position().xy();
}

bool Harness::TapObject(const std::string& name) {
  std::optional<Vec2> centre = CentreOf(name);
  if (centre) Tap(*centre);
  return centre.has_value();
}

bool Harness::ClickObject(const std::string& name) {
  std::optional<Vec2> centre = CentreOf(name);
  if (centre) Click(*centre);
  return centre.has_value();
}

bool Harness::Drag(const std::string& name, Vec2 to, int frames) {
  std::optional<Vec2> centre = CentreOf(name);
  if (!centre) return false;
  Vec2 from = *centre;
  Press(from);
  frames = std::max(1, frames);
  // The last step has a factor of 1 and so lands on the target before the release. With 10 frames
  // from x = 0 to x = 5 the moves go to 0.5, 1.0 and so on up to 5, and the whole drag takes 12
  // frames with its press and release.
  for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (static_cast<float>(i) / frames));
  Release();
  return true;
}

void Harness::KeyBack() {
  PressKey(Key::Back);
}

void Harness::PressKey(Key key) {
  Step([key](Input& in) { in.KeyDown(key); });
  Step([key](Input& in) { in.KeyUp(key); });
  GestureEnded();
}

void Harness::Type(std::string_view text) {
  Step([text](Input& in) {
    for (char c : text) in.CharacterTyped(c);
  });
  GestureEnded();
}

// Press and Move don't come here, so a drag counts as one gesture, at its release.
void Harness::GestureEnded() {
  if (afterEachGesture_) afterEachGesture_();
}

GameObject* Harness::Find(const std::string& path) const {
  const Scene& scene = runtime_->GetScene();
  auto firstActiveElseAny = [&](const GameObject* within, std::string_view name) {
    GameObject* active = within ? Scene::FindBelow(*within, name, true) : scene.Find(name);
    if (active) return active;
    return within ? Scene::FindBelow(*within, name, false) : scene.FindAny(name);
  };
  GameObject* found = nullptr;
  std::string_view rest = path;
  // Each turn looks up one part of the path below the object found before. For "A/B", slash is 1,
  // "A" is sought in the whole scene and "B" remains; then no slash is found, "B" is sought below
  // A and the loop ends.
  for (size_t slash = 0; slash != std::string_view::npos;) {
    slash = rest.find('/');
    found = firstActiveElseAny(found, rest.substr(0, slash));
    if (!found) return nullptr;
    rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
  }
  return found;
}

std::optional<Bounds> Harness::WorldBoundsOf(const GameObject& object) const {
  if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>()) return sprite->WorldBounds();
  Renderer* renderer = runtime_->GetRenderer();
  if (!renderer) return std::nullopt;
  CameraView view = renderer->MainView();
  std::optional<UiPlacement> placement = PlaceOnCanvas(object, view);
  if (!placement) return std::nullopt;
  PixelRect r = placement->PixelBounds();
  // Pixel y grows downwards and world y upwards, so the lower left pixel corner gives the minimum.
  // A rectangle at (10, 20) sized 100 by 50 is converted from pixels (10, 70) and (110, 20).
  Vec2 a = view.PixelToWorld({r.x, r.y + r.h}), b = view.PixelToWorld({r.x + r.w, r.y});
  return Bounds{a, b};
}

nlohmann::json Harness::Dump(const GameObject& o) const {
  nlohmann::json children = nlohmann::json::array();
  for (const auto& child : o.Children()) children.push_back(child->name);
  nlohmann::json out{{"name", o.name},
                     {"active", o.ActiveSelf()},
                     {"activeInHierarchy", o.ActiveInHierarchy()},
                     {"parent", o.Parent() ? nlohmann::json(o.Parent()->name) : nlohmann::json()},
                     {"children", children},
                     {"localPosition", ToJson(o.transform.localPosition)},
                     {"position", ToJson(o.transform.Position())},
                     {"rotation", ToJson(o.transform.EulerAngles())},
                     {"localScale", ToJson(o.transform.localScale)}};
  if (const SpriteRenderer* s = o.GetComponent<SpriteRenderer>()) {
    out["sprite"] = s->sprite ? nlohmann::json(s->sprite->ResourcePath()) : nlohmann::json();
    out["tint"] = ToJson(s->tint);
    out["materialColor"] = ToJson(s->materialColor);
    out["sortingOrder"] = s->sortingOrder;
    out["size"] = ToJson(s->DrawnSize());
  }
  // On an object with both components, the image's sprite and colour replace those of the sprite
  // renderer.
  if (const Image* image = o.GetComponent<Image>()) {
    out["sprite"] = image->sprite ? nlohmann::json(image->sprite->ResourcePath()) : nlohmann::json();
    out["tint"] = ToJson(image->color);
  }
  std::optional<Bounds> bounds = WorldBoundsOf(o);
  if (bounds) out["bounds"] = {{"min", ToJson(bounds->min)}, {"max", ToJson(bounds->max)}};
  // A sprite's drawn size, set above, is kept; other objects get the extent of their bounds.
  if (bounds && !out.contains("size")) out["size"] = ToJson(bounds->max - bounds->min);
  if (const Text* t = o.GetComponent<Text>()) {
    out["text"] = t->text;
    out["textColor"] = ToJson(t->color);
  }
  if (const Button* b = o.GetComponent<Button>()) out["interactable"] = b->interactable;
  nlohmann::json components = nlohmann::json::array();
  for (const auto& c : o.Components())
    if (!c->IsDestroyed()) components.push_back(Components().Write(*c));
  out["components"] = components;
  return out;
}

nlohmann::json Harness::SceneReport() const {
  nlohmann::json names = nlohmann::json::array();
  runtime_->GetScene().Walk([&](GameObject& o) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return false;
    names.push_back(o.name);
    return true;
  });
  return {{"scene", BuildIndex()}, {"objects", names}};
}

bool Harness::Screenshot(const std::filesystem::path& file) {
  // Draws afresh first, since Step may have been skipping its drawing.
  runtime_->Draw(true);
  Renderer* renderer = runtime_->GetRenderer();
  return renderer && renderer->SaveScreenshot(file);
}

}  // namespace engine
