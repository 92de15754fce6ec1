#pragma once
#include <functional>
#include <string>

namespace engine {

// What the game tells the engine once, when it registers itself, before any run starts.
struct GameHooks {
  // Called when a run's services are in place and before its first scene, window or headless,
  // so the game can apply its stored settings (the sound switch) whatever scene comes first.
  std::function<void()> onRunStart;
  // The settings key under which the window remembers its size; empty: it is not remembered.
  std::string windowSizeKey;
  // The settings key under which the window keeps the size in pixels it drew at when it last
  // opened, so the next start makes its first pictures for that size; empty: it is not kept.
  std::string outputSizeKey;
};

GameHooks& Hooks();

}  // namespace engine
