#pragma once
// Reading the build-time manifests: every field checked for its presence and type, unknown fields
// refused, so a typo in a manifest stops the build with a message instead of a silent default.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

namespace manifest {

using nlohmann::json;

struct ManifestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void RejectUnknownFields(const json& object, const std::set<std::string>& known) {
  for (const auto& [key, value] : object.items()) {
    if (!known.contains(key)) throw ManifestError("unknown field \"" + key + "\"");
  }
}

template <typename T>
T Field(const json& object, const std::string& key) {
  if (!object.contains(key)) throw ManifestError("missing field \"" + key + "\"");
  try {
    return object.at(key).get<T>();
  } catch (const json::exception&) {
    throw ManifestError("field \"" + key + "\" has the wrong type (" + object.at(key).type_name() + ")");
  }
}

template <typename T>
T OptionalField(const json& object, const std::string& key, T fallback) {
  return object.contains(key) ? Field<T>(object, key) : fallback;
}

inline json ParseManifest(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw ManifestError("cannot be read");
  try {
    return json::parse(file);
  } catch (const json::parse_error& error) {
    // The library's message already says where: "parse error at line 3, column 22: ...".
    const std::string what = error.what();
    throw ManifestError("not valid JSON: " + what.substr(what.find("] ") + 2));
  }
}

}  // namespace manifest
