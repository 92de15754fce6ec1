#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A scene and every prefab it includes, read and parsed but not yet made into objects: plain data
// that touches no game state, so it may be made on any thread.
struct ParsedScene {
  struct Prefab {
    std::filesystem::path file;
    nlohmann::json doc;
    std::string error;  // why the file cannot be used; reported only where the scene includes it
  };
  std::string name;  // the file, in messages
  nlohmann::json doc;
  std::map<std::string, Prefab, std::less<>> prefabs;  // by the name the scene includes them by
};

// Throws SceneError naming the file (and line and column for malformed JSON) and what is wrong; a
// prefab's such error waits in the prefab for the build.
ParsedScene ParseSceneFile(const std::filesystem::path& file);
// The same for a scene held in memory; `name` stands for the file in messages.
ParsedScene ParseSceneText(const std::string& text, const std::string& name);
// Detached root objects, references resolved. Throws SceneError; nothing is half-built on failure.
// On the main thread only: it makes components through the registry.
std::vector<std::unique_ptr<GameObject>> BuildScene(const ParsedScene& scene);

// Parse, then build.
std::vector<std::unique_ptr<GameObject>> ReadSceneFile(const std::filesystem::path& file);
std::vector<std::unique_ptr<GameObject>> ReadSceneText(const std::string& text, const std::string& name);

}  // namespace engine
