#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Reads a scene file into detached root objects, references resolved. Throws SceneError naming the
// file (and line and column for malformed JSON) and what is wrong; nothing is half-built on failure.
std::vector<std::unique_ptr<GameObject>> ReadSceneFile(const std::filesystem::path& file);
// The same for a scene held in memory; `name` stands for the file in messages.
std::vector<std::unique_ptr<GameObject>> ReadSceneText(const std::string& text, const std::string& name);

}  // namespace engine
