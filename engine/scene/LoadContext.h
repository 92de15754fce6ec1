#pragma once
#include <functional>
#include <map>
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

  // What the scene has used so far of each allowance it shares out (the area of its texts).
  std::map<std::string, double, std::less<>> spent;

  [[noreturn]] void Fail(const std::string& what) const { throw SceneError(file + ": " + what); }
  // Adds to the scene's use of an allowance; the scene fails where its use passes `most`.
  void Spend(const std::string& allowance, double amount, double most, const std::string& where) {
    double& used = spent[allowance];
    used += amount;
    if (used > most)
      Fail(where + ": the scene's " + allowance + " passes its allowance of " +
           std::to_string(static_cast<long long>(most)));
  }
};

}  // namespace engine
