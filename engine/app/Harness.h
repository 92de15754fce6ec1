#pragma once
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/Runtime.h"
#include "engine/core/Bounds.h"

namespace engine {

// A headless game driven step by step: what tests and the automation interface use. Draws into
// an offscreen surface (unless drawing is off: screenshots still draw), advances a fixed 1/60 s a
// frame, plays no sound and records the links it is asked to open.
class Harness {
 public:
  struct Setup {
    uint64_t seed = 0;
    std::filesystem::path dataDir;  // empty: a fresh temporary folder
    std::optional<bool> network;
    bool draw = true;
    int width = 1350;
    int height = 900;
    std::filesystem::path scenesFolder;  // empty: the game's scenes
    bool waitForPictures = true;         // false: as a window does (see Runtime::Config)
    bool redrawChangesOnly = false;      // true: as a window on SDL's software renderer does
    // As a window does: the game starts for an output this size, and its own (width by height) is
    // attached only with AttachOutput.
    std::optional<SDL_Point> outputToCome;
    std::optional<std::filesystem::path> pictureStore;  // none: every picture made afresh (see Runtime::Config)
  };

  explicit Harness(Setup setup);
  Harness() : Harness(Setup{}) {}
  // Steps a live window's game instead of one of its own (a browser page's automation): the
  // frames are drawn to that window's output, and the game, its folder and its sound stay the window's.
  explicit Harness(Runtime& live);
  Harness(const Harness&) = delete;
  ~Harness();

  Runtime& Game() { return *runtime_; }
  Scene& GetScene() { return runtime_->GetScene(); }
  int BuildIndex() const { return runtime_->GetScenes().BuildIndex(); }
  uint64_t FrameCount() const { return runtime_->GetClock().FrameCount(); }

  // The output, for a game set up with one to come.
  void AttachOutput();

  // Loads at once; throws SceneError.
  void LoadSceneFile(const std::filesystem::path& file);
  void LoadBuildIndex(int buildIndex);

  void Frames(int count);
  void Seconds(float seconds);
  // Press in one frame, release in the next, at a world point.
  void Tap(Vec2 world);
  // The same at the centre of the object's bounds; false when there is no such object.
  bool TapObject(const std::string& name);
  // Press and release in one frame, as a quick mouse click or touch often comes.
  void Click(Vec2 world);
  bool ClickObject(const std::string& name);
  void Press(Vec2 world);
  void Move(Vec2 world);
  void Release();
  bool Drag(const std::string& name, Vec2 to, int frames = 10);
  void KeyBack();
  // A physical key down for one frame, up in the next.
  void PressKey(Key key);
  // Characters typed on a physical keyboard, all in one frame.
  void Type(std::string_view text);

  // Called once each gesture of a player has been played (the release of a tap or a drag, a click,
  // a key, typing): a test can stop a playthrough after any step of it.
  void AfterEachGesture(std::function<void()> listener) { afterEachGesture_ = std::move(listener); }
  // Called after every frame (its step and its drawing) with the time the two took: a benchmark
  // times a playthrough frame by frame, and may pace the frames as a window would.
  using FrameListener = std::function<void(std::chrono::steady_clock::duration)>;
  void AfterEachFrame(FrameListener listener) { afterEachFrame_ = std::move(listener); }

  // As the game finds objects: the first active object of the name in hierarchy order, else the
  // first inactive one. "A/B" is B found that way among the descendants of A.
  GameObject* Find(const std::string& path) const;
  // Sprite or interface-rectangle bounds in world units; none for an object with neither.
  std::optional<Bounds> WorldBoundsOf(const GameObject& object) const;
  nlohmann::json Dump(const GameObject& object) const;
  nlohmann::json SceneReport() const;
  bool Screenshot(const std::filesystem::path& file);

  Vec2 WorldToPixel(Vec2 world) const;

 private:
  // The centre of the object's bounds, else its position; none when there is no such object.
  std::optional<Vec2> CentreOf(const std::string& name) const;
  void GestureEnded();
  // One frame with the given pointer and key events applied before it.
  void Step(const std::function<void(Input&)>& events = {});

  Setup setup_;
  std::filesystem::path tempDir_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Runtime> ownRuntime_;
  Runtime* runtime_ = nullptr;
  Vec2 pointerWorld_;
  std::function<void()> afterEachGesture_;
  FrameListener afterEachFrame_;
};

}  // namespace engine
