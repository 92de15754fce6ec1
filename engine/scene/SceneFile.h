#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Reads a scene file into detached root objects, references resolved. Throws SceneError naming the
// file (and line and column for malformed JSON) and what is wrong; nothing is half-built on failure.
std::vector<std::unique_ptr<GameObject>> ReadSceneFile(const std::filesystem::path& file);

}  // namespace engine
