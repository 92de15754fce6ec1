#include "engine/app/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

#include "engine/app/FramePacer.h"
#include "engine/app/GameHooks.h"
#include "engine/app/PageAutomation.h"
#include "engine/app/Runtime.h"
#include "engine/app/StartScene.h"
#include "engine/app/WindowRenderer.h"
#include "engine/app/WindowSize.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/PictureStore.h"
#include "engine/scene/AssetPaths.h"
#include "engine/storage/SaveFolderLock.h"

namespace engine {

namespace {
constexpr auto kPicturesPoll = std::chrono::milliseconds(1);

WindowSize UsableArea(SDL_Window* window) {
  SDL_Rect area{};
  int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
  if (SDL_GetDisplayUsableBounds(display, &area) != 0) return {};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0)
    return {area.w - left - right, area.h - top - bottom};
  return {area.w, area.h};
}

// What earlier runs kept, read before this run's store opens: the size the player left the window
// at, and the pixels it drew at when it last opened.
struct KeptSizes {
  std::optional<WindowSize> window;
  std::optional<WindowSize> output;
};

KeptSizes ReadKeptSizes(const std::filesystem::path& dataDir) {
  SettingsStore settings(dataDir / "settings.txt");
  auto read = [&](const std::string& key) {
    return key.empty() ? std::nullopt : UnpackWindowSize(settings.GetInt(key, 0));
  };
  return {read(Hooks().windowSizeKey), read(Hooks().outputSizeKey)};
}

// Once the window exists its frame is known, so the whole of it, frame included, is made to fit.
void FitOnScreen(SDL_Window* window, std::optional<WindowSize> remembered) {
  WindowSize size = OpeningWindowSize(UsableArea(window), remembered);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (size == WindowSize{w, h}) return;
  SDL_SetWindowSize(window, size.width, size.height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool IsFullScreenToggle(const SDL_Keysym& key) {
  return key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

std::unique_ptr<AudioDevice> OpenAudio() {
  try {
    return std::make_unique<MixerAudioDevice>();
  } catch (const std::exception& e) {
    Log::Warn(std::string("No sound: ") + e.what());
    return std::make_unique<SilentAudioDevice>();
  }
}

// Pixels of the renderer's output for a point in window coordinates (they differ on high-DPI screens).
Vec2 ToOutput(SDL_Window* window, SDL_Renderer* renderer, float x, float y) {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GetRendererOutputSize(renderer, &ow, &oh);
  return {x * ow / ww, y * oh / wh};
}

// Which of the game's keys a physical key is, if any.
std::optional<Key> GameKeyOf(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    default:
      return std::nullopt;
  }
}

// The character a physical key types on the game's on-screen keys (main row or keypad); 0 for none.
char CharacterOf(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<char>('A' + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<char>('0' + (sym - SDLK_0));
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<char>('1' + (sym - SDLK_KP_1));
  switch (sym) {
    case SDLK_KP_0:
      return '0';
    case SDLK_SLASH:
    case SDLK_KP_DIVIDE:
      return '/';
    case SDLK_SPACE:
      return ' ';
    default:
      return 0;
  }
}

class WindowSession {
 public:
  WindowSession(SDL_Window* window, SDL_Renderer* renderer, Runtime& game, std::filesystem::path dataDir)
      : window_(window),
        renderer_(renderer),
        game_(game),
        dataDir_(std::move(dataDir)),
        pacer_(RefreshRateOf(SDL_GetWindowDisplayIndex(window)), VsyncClaimed(renderer)) {
    SDL_GetWindowSize(window_, &openedAt_.width, &openedAt_.height);
  }

  long Run() {
    WarmUp();
    last_ = std::chrono::steady_clock::now();
    page_automation::Offer(game_);
    frame_loop::Run([this] { return Step(); });
    page_automation::Withdraw();
    return presents_;
  }

 private:
  // One turn of the loop; false once the window is to close.
  bool Step() {
    if (quit_ || game_.GetPlatform().QuitRequested()) return false;
    game_.GetInput().BeginFrame();
    if (held_) {
      AwaitEvents();
      last_ = std::chrono::steady_clock::now();
      return true;
    }
    PollEvents();
    if (held_) return true;
    // The page's automation steps the game itself, between these frames; they only show it.
    if (page_automation::Driving()) {
      if (game_.Draw(true)) Present();
      return true;
    }
    auto now = std::chrono::steady_clock::now();
    // A long stall (dragging the window, a breakpoint) must not jump the game ahead.
    float step = std::min(std::chrono::duration<float>(now - last_).count(), 0.1f);
    last_ = now;
    game_.Frame(step);
    if (game_.Draw()) Present();
    // Where the loop is the browser's, its animation frames keep the pace and nothing waits.
    if (!framesMayWait_) return true;
    // While a new scene's pictures are being made nothing is shown: the loop only looks in on them
    // (and on the player's input) now and then. Any other frame keeps the pace, drawn or not.
    if (game_.WaitingForPictures() || game_.SceneLoadedThisFrame())
      WaitForPictures();
    else
      pacer_.AfterFrame();
    return true;
  }

  static bool VsyncClaimed(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  }

  void Present() {
    SDL_RenderPresent(renderer_);
    if (presents_++ > 0) return;
    Log::Info("First frame on screen, " + std::to_string(SDL_GetTicks()) + " ms after SDL started");
    KeepOutputSize();
  }

  // So that the next start makes its first pictures at the size this one draws at.
  void KeepOutputSize() {
    const std::string& key = Hooks().outputSizeKey;
    WindowSize output;
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    if (!key.empty() && UnpackWindowSize(PackWindowSize(output)))
      game_.GetSettings().SetInt(key, PackWindowSize(output));
  }

  // A window's first present sets up its pixels with the display, which takes longer than any
  // later one; done at once, in black, while the first pictures are still being made, it holds up
  // nothing.
  void WarmUp() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    game_.RedrawAll();
  }

  void WaitForPictures() {
    if (!game_.PictureWorkInHand()) std::this_thread::sleep_for(kPicturesPoll);
  }

  // A held game draws nothing and sleeps until something happens to the window (in a page, it
  // looks at the events of each animation frame instead).
  void AwaitEvents() {
    SDL_Event e;
    if (framesMayWait_ && SDL_WaitEvent(&e)) Handle(e);
    PollEvents();
    pacer_.Restart();
  }

 private:
  void PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
  }

  void Handle(const SDL_Event& e) {
    Input& input = game_.GetInput();
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          input.PointerDown(ToOutput(window_, renderer_, e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          input.PointerUp(ToOutput(window_, renderer_, e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          input.PointerMove(ToOutput(window_, renderer_, e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
        HandleFinger(e.tfinger, true, false);
        break;
      case SDL_FINGERMOTION:
        HandleFinger(e.tfinger, false, false);
        break;
      case SDL_FINGERUP:
        HandleFinger(e.tfinger, false, true);
        break;
      case SDL_KEYDOWN:
        HandleKeyDown(e.key);
        break;
      case SDL_KEYUP:
        if (std::optional<Key> key = GameKeyOf(e.key.keysym.sym)) input.KeyUp(*key);
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(e.window);
        break;
      default:
        break;
    }
  }

  // A held key types once: a child resting a finger on a key should not fill the line.
  void HandleKeyDown(const SDL_KeyboardEvent& k) {
    if (IsFullScreenToggle(k.keysym)) {
      if (!k.repeat) ToggleFullScreen();
      return;
    }
    Input& input = game_.GetInput();
    if (std::optional<Key> key = GameKeyOf(k.keysym.sym)) input.KeyDown(*key);
    if (k.repeat) return;
    if (k.keysym.sym == SDLK_F12) SaveScreenshot();
    if (char c = CharacterOf(k.keysym.sym)) input.CharacterTyped(c);
  }

  // Only the first finger down is the pointer, as with one-finger play on a phone.
  void HandleFinger(const SDL_TouchFingerEvent& f, bool down, bool up) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Vec2 pixel{f.x * w, f.y * h};
    Input& input = game_.GetInput();
    if (down && !finger_) {
      finger_ = f.fingerId;
      input.PointerDown(pixel);
    } else if (finger_ && *finger_ == f.fingerId) {
      if (up) {
        input.PointerUp(pixel);
        finger_.reset();
      } else {
        input.PointerMove(pixel);
      }
    }
  }

  void HandleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        Hold(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        Hold(false);
        break;
      case SDL_WINDOWEVENT_RESIZED:
        RememberSize(w.data1, w.data2);
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        game_.RedrawAll();
        break;
      default:
        break;
    }
  }

  void ToggleFullScreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // Only a size the player chose for the window itself: not the one it opened at, not full screen.
  void RememberSize(int width, int height) {
    if (WindowSize{width, height} == openedAt_ || SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) return;
    const std::string& key = Hooks().windowSizeKey;
    if (!key.empty() && UnpackWindowSize(PackWindowSize({width, height})))
      game_.GetSettings().SetInt(key, PackWindowSize({width, height}));
  }

  void Hold(bool held) {
    held_ = held;
    if (!held) game_.RedrawAll();
    game_.SetHeld(held);
    if (held)
      game_.GetAudio().PauseAll();
    else
      game_.GetAudio().ResumeAll();
  }

  void SaveScreenshot() {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path file = dataDir_ / (std::string("screenshot-") + stamp + ".png");
    if (game_.GetRenderer()->SaveScreenshot(file)) Log::Info("Saved " + file.string());
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Runtime& game_;
  std::filesystem::path dataDir_;
  FramePacer pacer_;
  const bool framesMayWait_ = frame_loop::FramesMayWait();
  std::chrono::steady_clock::time_point last_;
  std::optional<SDL_FingerID> finger_;
  WindowSize openedAt_;
  bool held_ = false;
  bool quit_ = false;
  long presents_ = 0;
};
}  // namespace

// On the heap: in a page the loop outlives the stack it was started from (see frame_loop::Run).
long RunWindowSession(SDL_Window* window, SDL_Renderer* renderer, Runtime& game, const std::filesystem::path& dataDir) {
  auto session = std::make_unique<WindowSession>(window, renderer, game, dataDir);
  return session->Run();
}

namespace {
// A window's game, started before its window is there.
Runtime::Config WindowGameConfig(const Options& options, const std::filesystem::path& dataDir, WindowSize expected) {
  Runtime::Config config;
  config.outputToCome = SDL_Point{expected.width, expected.height};
  config.audio = OpenAudio();
  config.platform = std::make_unique<SystemPlatform>();
  config.dataDir = dataDir;
  config.network = options.network;
  config.seed = options.seedGiven ? options.seed : static_cast<uint64_t>(std::time(nullptr));
  config.scenesFolder = GameAssetPaths().ScenesFolder();
  config.waitForPictures = false;
  config.pictureStore = UserPictureStoreFolder();
  return config;
}
}  // namespace

// The display takes a while to start, so the game starts first: the first scene is loaded and its
// pictures set going for the size the window is expected to open at, and they are made while the
// window opens.
int RunWindow(const Options& options, const std::filesystem::path& dataDir, SaveFolderLock& lock) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("Cannot start SDL: ") + SDL_GetError());
    return 2;
  }
  const KeptSizes kept = ReadKeptSizes(dataDir);
  // Declared before the game, so they outlive it: its textures belong to the renderer.
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(nullptr, SDL_DestroyWindow);
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(nullptr, SDL_DestroyRenderer);
  // On the heap, as the window loop's session is.
  auto game = std::make_unique<Runtime>(
      WindowGameConfig(options, dataDir, kept.output.value_or(OpeningWindowSize({}, kept.window))));
  game->GuardSaving(lock);
  if (!LoadStartScene(game->GetScenes(), options)) return 2;
  game->GetInput().BeginFrame();
  game->Frame(0);
  game->Draw();

  // The texts are rendered meanwhile on a thread of their own: the display's start is mostly waiting.
  std::thread texts([started = game.get()] {
    started->RenderTexts();
    SDL_TLSCleanup();  // what SDL keeps for this thread (an error text) goes with it
  });
  const bool displayStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  texts.join();
  if (!displayStarted) {
    Log::Error(std::string("Cannot start the display: ") + SDL_GetError());
    return 2;
  }
  const WindowSize size = OpeningWindowSize(UsableArea(nullptr), kept.window);
  window.reset(SDL_CreateWindow("Busy Office", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window) FitOnScreen(window.get(), kept.window);
  if (window) renderer.reset(CreateWindowRenderer(window.get()));
  if (!renderer) {
    Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
    return 2;
  }
  game->AttachOutput(renderer.get(), KeepsItsPixels(renderer.get()));
  RunWindowSession(window.get(), renderer.get(), *game, dataDir);
  return 0;
}

}  // namespace engine
