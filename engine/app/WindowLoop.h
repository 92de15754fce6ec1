#pragma once
#include <filesystem>
#include <optional>

#include "engine/app/Options.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Runtime;
class SaveFolderLock;

// The game in a resizable window at the display's refresh: mouse and first finger as the pointer,
// Escape as the back key, F12 for a screenshot; minimised or out of focus, the game holds still and
// nothing is drawn until the window comes back.
int RunWindow(const Options& options, const std::filesystem::path& dataDir, SaveFolderLock& lock);
// The loop of an open window until it is closed; the number of frames it presented.
long RunWindowSession(SDL_Window* window, SDL_Renderer* renderer, Runtime& game, const std::filesystem::path& dataDir);

}  // namespace engine
