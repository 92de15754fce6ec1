#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/OverlayHost.h"
#include "engine/app/SaveProblemNotice.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatch.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class SaveFolderLock;

// One running game: every service, the live scene and the frame step, installed as the current
// services for as long as it lives. The window and the headless run differ only in what they
// hand in (an SDL renderer, an audio device, a platform).
class Runtime {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  struct Config {
    SDL_Renderer* sdlRenderer = nullptr;  // null: nothing is ever drawn, unless there is an output to come
    // Without an SDL renderer yet: the window is still opening (AttachOutput), and the game starts
    // meanwhile, its first scene prepared for an output this many pixels big.
    std::optional<SDL_Point> outputToCome;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Platform> platform;
    std::filesystem::path dataDir;
    std::optional<bool> network;
    uint64_t seed = 0;
    std::filesystem::path scenesFolder;
    // A new scene's pictures are made behind the game's frames, and the game holds until those of
    // its first frame are in, so no frame stalls on them (a window); a scene's file is read behind
    // them too, and its load waits, the old scene running on, until the read is finished. A
    // fixed-step run waits for both inside its frame instead (the load at the frame it was due),
    // so what it reports never depends on how fast the machine is.
    bool waitForPictures = true;
    // Each frame draws again only where it differs from the last, and a frame with no change is not
    // drawn: for a window whose pixels stay put between frames.
    bool redrawChangesOnly = false;
    // Where pictures made are kept for later starts (see PictureStore); none: made afresh each start.
    std::optional<std::filesystem::path> pictureStore;
  };

  explicit Runtime(Config config);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  // One frame of the game, in the engine's fixed order. Not drawn.
  void Frame(float realStep);
  // Draws the current frame (scene, canvases, overlays). A scene loaded at the end of this frame has
  // not set itself up yet (its behaviours start next frame), so that frame is not drawn and the
  // screen keeps the last one, as it does while a scene never drawn waits for the next one it asked
  // for; false then, while a new scene's first pictures are being made behind the frames (the game
  // holds meanwhile), and when only changes are drawn and there were none. Screenshots pass `always`.
  bool Draw(bool always = false);

  // The window's renderer, for a game started with an output to come. A window that opened at
  // another size than expected has the scene prepared again.
  void AttachOutput(SDL_Renderer* sdl, bool redrawChangesOnly);
  // Renders the prepared scene's texts at once. Before the output is attached this may run on
  // another thread, as long as nothing else touches the game meanwhile.
  void RenderTexts() {
    if (renderer_) renderer_->RenderTexts(scene_);
  }

  // This game must not write its save folder (another game holds it): it says so in the log and
  // on screen, and keeps its values in memory only. A headless run then ends with status 2.
  void StopSaving(const std::string& reason);
  // Saves only while this game holds the save folder's lock, which is confirmed before each write.
  // The lock must outlive the game.
  void GuardSaving(SaveFolderLock& lock);

  // The pixels shown may have been lost (the window uncovered, resized or restored): the next frame
  // is drawn whole.
  void RedrawAll() {
    if (renderer_) renderer_->RedrawAll();
  }
  // Whether the last Draw found the new scene's first pictures still being made (the game holds).
  bool WaitingForPictures() const { return waitingForPictures_; }
  // Whether the last frame loaded a scene: it showed nothing new, and the next one sets the new scene's
  // pictures going, so a window runs it at once rather than a frame later.
  bool SceneLoadedThisFrame() const { return loadedThisFrame_; }
  // While waiting: whether the next frame has some of that work to do at once (texts to render, pictures
  // to make textures of), rather than waiting on the workers.
  bool PictureWorkInHand() const { return renderer_ && renderer_->PictureWorkInHand(); }
  // From now on waits inside its frames for scene reads and pictures, as a fixed-step run does (a
  // window's game that a page's automation has taken over), or no longer.
  void SetWaitForPictures(bool wait) { waitForPictures_ = wait; }
  // The game holds still (window minimised or out of focus) until released.
  void SetHeld(bool held) { held_ = held; }
  OverlayHost& GetOverlays() { return overlays_; }

  Clock& GetClock() { return clock_; }
  Input& GetInput() { return input_; }
  Scene& GetScene() { return scene_; }
  SceneManager& GetScenes() { return scenes_; }
  TweenEngine& GetTweens() { return tweens_; }
  AudioDevice& GetAudio() { return *audio_; }
  Platform& GetPlatform() { return *platform_; }
  SettingsStore& GetSettings() { return settings_; }
  Random& GetRandom() { return random_; }
  RoutineScheduler& GetRoutines() { return routines_; }
  DelayedCalls& GetDelayedCalls() { return delayedCalls_; }
  Renderer* GetRenderer() { return renderer_.get(); }
  LogCapture& GetLog() { return log_; }
  // An error the run met (a scene that could not be loaded); a headless run ends with status 2.
  bool HadError() const { return hadError_; }

 private:
  Services MakeServices();
  CameraView View() const;
  void StepGame(float realStep);
  bool PrepareScene();

  LogCapture log_;
  Clock clock_;
  RoutineScheduler routines_;
  DelayedCalls delayedCalls_;
  Random random_;
  Input input_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<Platform> platform_;
  SettingsStore settings_;
  std::unique_ptr<Renderer> renderer_;
  Physics physics_;
  UiSystem ui_;
  PointerDispatch pointers_;
  TweenEngine tweens_;
  Scene scene_;
  SceneManager scenes_;
  ServicesScope services_;
  OverlayHost overlays_;
  SaveProblemNotice saveNotice_{settings_};
  bool held_ = false;
  bool hadError_ = false;
  bool loadedThisFrame_ = false;
  bool waitForPictures_;
  bool waitingForPictures_ = false;
  bool scenePrepared_ = true;
};

}  // namespace engine
