#pragma once

namespace engine {

class Clock;
class RoutineScheduler;
class DelayedCalls;
class Random;
class Input;
class SceneManager;
class TweenEngine;
class Renderer;
class Assets;
class AudioDevice;
class Platform;
class SettingsStore;
class Physics;
class UiSystem;
class OverlayHost;

// The running engine's services, chosen once at start (a window or a headless run, real or silent
// audio). Behaviours reach them through the accessors next to each service.
struct Services {
  Clock* clock = nullptr;
  RoutineScheduler* routines = nullptr;
  DelayedCalls* delayedCalls = nullptr;
  Random* random = nullptr;
  Input* input = nullptr;
  SceneManager* scenes = nullptr;
  TweenEngine* tweens = nullptr;
  Renderer* renderer = nullptr;
  Assets* assets = nullptr;
  AudioDevice* audio = nullptr;
  Platform* platform = nullptr;
  SettingsStore* settings = nullptr;
  Physics* physics = nullptr;
  UiSystem* ui = nullptr;
  OverlayHost* overlays = nullptr;
};

Services& CurrentServices();
// Installs the services of a new run; the previous ones are restored when the guard ends.
class ServicesScope {
 public:
  explicit ServicesScope(const Services& services);
  ServicesScope(const ServicesScope&) = delete;
  ~ServicesScope();

 private:
  Services previous_;
  Clock* installedClock_;
};

}  // namespace engine
