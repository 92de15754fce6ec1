#pragma once
#include <filesystem>
#include <optional>

#include "engine/app/Options.h"

namespace engine {

class SaveFolderLock;

// The game in a resizable window with vsync: mouse and first finger as the pointer, Escape as the
// back key, F12 for a screenshot; minimised or out of focus, the game holds still.
int RunWindow(const Options& options, const std::filesystem::path& dataDir, const SaveFolderLock& lock);

}  // namespace engine
