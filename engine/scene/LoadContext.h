#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneError.h"

namespace engine {

class GameObject;

// Finds the object a reference in a scene file names ("Name" or "Parent/Child").
using ObjectResolver = std::function<GameObject*(std::string_view reference)>;
// Maps an object of an original to its copy (or itself when outside what was copied).
using ObjectMapper = std::function<GameObject*(GameObject*)>;

// What a scene file is being read into: its name for messages, and references resolved last.
struct LoadContext {
  std::string file;
  std::vector<std::function<void(const ObjectResolver&)>> pendingReferences;

  [[noreturn]] void Fail(const std::string& what) const { throw SceneError(file + ": " + what); }
};

}  // namespace engine
