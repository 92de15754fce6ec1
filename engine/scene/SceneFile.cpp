/*
 * Turns scene JSON into detached trees of game objects in two stages. The parse stage checks size
 * and nesting, then gathers the document and the prefabs it includes into a ParsedScene. The build
 * stage walks that with a SceneReader, which makes the objects, lays include entries over the
 * prefabs they name, and resolves references last. An error in the scene's own text is thrown at
 * once, while a prefab's error is stored and thrown if the build reaches an include of it.
 */
#include "engine/scene/SceneFile.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/scene/AssetPaths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneError.h"

namespace engine {

using nlohmann::json;

namespace {

std::string LineAndColumn(const std::string& text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') ++line, column = 1;
    else ++column;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Generous for hand-made scenes, small enough that a scene within them loads in well under a second.
constexpr size_t kLargestFile = 16 << 20;
// An object at depth d opens at bracket level 3 + 2d: the document, its "objects" array, two
// levels per ancestor, then its own brace. At kDeepestObject that is 67, which leaves the rest for
// component fields.
constexpr int kDeepestJson = 100;
constexpr int kDeepestObject = 32;
constexpr int kDeepestInclude = 16;
constexpr size_t kMostObjects = 20000;
constexpr FieldRange kPositionRange{-1e6, 1e6};
constexpr FieldRange kScaleRange{-1000, 1000};
constexpr FieldRange kRotationRange{-36000, 36000};

// The byte where brackets nest deeper than kDeepestJson, or 0: checked before parsing, so no
// later step that walks the value (reading, messages) can run out of stack.
size_t TooDeepAt(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so the quote in \" does not end the string and expose
      // brackets inside it to the count.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestJson) return i + 1;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return 0;
}

json ParseText(const std::string& text, const std::string& name) {
  if (text.size() > kLargestFile) throw SceneError(name + ": larger than " + std::to_string(kLargestFile >> 20) + " MB");
  if (size_t at = TooDeepAt(text))
    throw SceneError(name + ": nested more than " + std::to_string(kDeepestJson) + " levels deep at " +
                     LineAndColumn(text, at));
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    throw SceneError(name + ": malformed JSON at " + LineAndColumn(text, e.byte) + ": " + e.what());
  } catch (const json::exception& e) {
    // A number too large for any field (1e999), or similar: refused before it reaches one.
    throw SceneError(name + ": " + e.what());
  }
}

json ParseFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw SceneError(file.string() + ": not a readable file");
  // file_size gives the largest possible value when it fails, so a size that cannot be read is
  // refused here too.
  if (std::filesystem::file_size(file, ec) > kLargestFile)
    throw SceneError(file.string() + ": larger than " + std::to_string(kLargestFile >> 20) + " MB");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneError(file.string() + ": cannot open the file");
  std::stringstream buffer;
  buffer << in.rdbuf();
  return ParseText(buffer.str(), file.string());
}

// The prefab a scene includes by `name` ("prefabs/Name"), parsed; none when there is no such file.
std::optional<ParsedScene::Prefab> ReadPrefab(std::string_view name) {
  std::optional<std::filesystem::path> file = GameAssetPaths().Find("", name, {".json"});
  if (!file) return std::nullopt;
  ParsedScene::Prefab prefab{*file, {}, {}};
  try {
    prefab.doc = ParseFile(*file);
  } catch (const SceneError& e) {
    // Kept instead of thrown, so an include the build does not reach cannot fail the scene. `doc`
    // stays null, and ParseIncludes finds nothing in it.
    prefab.error = e.what();
  }
  return prefab;
}

// Every prefab the value includes, and those they include as deep as a scene may, parsed once each.
// Any {"include": ...} counts: one the build never reaches costs a read, never an error.
void ParseIncludes(const json& value, int includeDepth, ParsedScene& scene) {
  // The scene itself is scanned at depth 0, so a prefab 16 includes down is still parsed but not
  // scanned further; ReadInclude refuses the 17th.
  if (value.is_object() && includeDepth < kDeepestInclude)
    if (auto include = value.find("include"); include != value.end() && include->is_string()) {
      const std::string& name = include->get_ref<const std::string&>();
      // A prefab enters the map before its own includes are scanned, so one that includes itself
      // is found here and the recursion ends. std::map keeps its elements in place, so the doc
      // being walked stays valid while deeper calls insert more.
      if (!scene.prefabs.contains(name))
        if (std::optional<ParsedScene::Prefab> prefab = ReadPrefab(name))
          ParseIncludes(scene.prefabs.emplace(name, std::move(*prefab)).first->second.doc, includeDepth + 1, scene);
    }
  if (value.is_structured())
    for (const json& item : value) ParseIncludes(item, includeDepth, scene);
}

ParsedScene ParseScene(json doc, const std::string& name) {
  ParsedScene scene{name, std::move(doc), {}};
  ParseIncludes(scene.doc, 0, scene);
  return scene;
}

// Good for one build: the object count, active flags and pending references carry over from entry
// to entry and are not reset, and a throw leaves includeDepth_ raised. It holds the ParsedScene by
// reference, so that must outlive it.
class SceneReader {
 public:
  explicit SceneReader(const ParsedScene& scene) : scene_(scene) { ctx_.file = scene.name; }

  std::vector<std::unique_ptr<GameObject>> ReadRoots(const json& doc) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
      ctx_.Fail("a scene file needs an \"objects\" array");
    std::vector<std::unique_ptr<GameObject>> roots;
    for (size_t i = 0; i < doc["objects"].size(); ++i)
      roots.push_back(ReadObject(doc["objects"][i], "objects[" + std::to_string(i) + "]", 0));
    // Done after the last root, since a reference may name an object further down the file than
    // the one that holds it.
    ResolveReferences(roots);
    return roots;
  }

 private:
  std::unique_ptr<GameObject> ReadObject(const json& entry, const std::string& where, int depth) {
    if (!entry.is_object()) ctx_.Fail(where + ": an object entry must be a JSON object");
    // Roots are at depth 0, so depth 32 is the last one allowed: 33 levels in all.
    if (depth > kDeepestObject) ctx_.Fail(where + ": objects nested more than " + std::to_string(kDeepestObject) + " deep");
    if (++objectCount_ > kMostObjects) ctx_.Fail(where + ": more than " + std::to_string(kMostObjects) + " objects");
    if (entry.contains("include")) return ReadInclude(entry, where, depth);
    if (!entry.contains("name") || !entry["name"].is_string()) ctx_.Fail(where + ": an object needs a \"name\"");
    auto object = std::make_unique<GameObject>(entry["name"].get<std::string>());
    ApplyObjectFields(entry, *object, where + " \"" + object->name + "\"", depth);
    return object;
  }

  // {"include": "prefabs/Name", ...}: a shared part of several scenes; name, placement, active flag
  // and extra children given beside it replace or extend the prefab's own.
  std::unique_ptr<GameObject> ReadInclude(const json& entry, const std::string& where, int depth) {
    if (++includeDepth_ > kDeepestInclude) ctx_.Fail(where + ": prefabs include each other too deeply");
    if (!entry["include"].is_string()) ctx_.Fail(where + ": \"include\" names a prefab");
    std::string name = entry["include"].get<std::string>();
    const ParsedScene::Prefab& prefab = PrefabNamed(name, where);
    if (!prefab.error.empty()) throw SceneError(prefab.error);
    const json& doc = prefab.doc;
    if (!doc.is_object() || !doc.contains("object")) ctx_.Fail(prefab.file.string() + ": a prefab needs an \"object\"");
    --objectCount_;  // the include entry and the prefab's root are one object
    std::unique_ptr<GameObject> object = ReadObject(doc["object"], where + " (" + name + ")", depth);
    // Lowered before the entry's own fields are read, so includes among its extra children count
    // from this level and not from inside the prefab.
    --includeDepth_;
    if (entry.contains("name")) {
      if (!entry["name"].is_string()) ctx_.Fail(where + ": an object needs a \"name\"");
      object->name = entry["name"].get<std::string>();
    }
    // The second pass over the same object, after the prefab's own fields: placement and flags are
    // overwritten, while components and children are added to those the prefab brought.
    ApplyObjectFields(entry, *object, where + " \"" + object->name + "\"", depth);
    return object;
  }

  // As parsed with the scene; one that was not (no such file then) is looked for now.
  const ParsedScene::Prefab& PrefabNamed(const std::string& name, const std::string& where) {
    if (auto it = scene_.prefabs.find(name); it != scene_.prefabs.end()) return it->second;
    if (auto it = readNow_.find(name); it != readNow_.end()) return it->second;
    std::optional<ParsedScene::Prefab> prefab = ReadPrefab(name);
    if (!prefab) ctx_.Fail(where + ": no prefab file \"" + name + ".json\"");
    // scene_ is const, so late finds go into the reader's own map. It has to keep its elements in
    // place, because ReadInclude holds the returned reference while nested includes may add more.
    return readNow_.emplace(name, std::move(*prefab)).first->second;
  }

  void ApplyObjectFields(const json& entry, GameObject& object, const std::string& where, int depth) {
    // nlohmann::json keeps its keys sorted, so fields are applied in alphabetical order whatever
    // the file's order: "children" comes before "components".
    for (const auto& [key, value] : entry.items()) {
      if (key == "name" || key == "include") continue;
      std::string at = where + "." + key;
      if (key == "active") FieldCodec<bool>::Read(value, active_[&object], ctx_, at);
      else if (key == "surviveLoads") FieldCodec<bool>::Read(value, object.surviveLoads, ctx_, at);
      else if (key == "position") ReadVector(value, object.transform.localPosition, kPositionRange, at);
      else if (key == "rotation") ReadVector(value, object.transform.localEulerAngles, kRotationRange, at);
      else if (key == "scale") ReadVector(value, object.transform.localScale, kScaleRange, at);
      else if (key == "components") ReadComponents(value, object, at);
      else if (key == "children") ReadChildren(value, object, at, depth);
      else ctx_.Fail(at + ": unknown object field");
    }
    // Applied after the loop, once components and children are attached; "active" sorts first and
    // would otherwise be set before them. The flag stays in active_ between the two passes of an
    // include, so a prefab's false holds unless the entry gives its own value.
    if (active_.contains(&object)) object.SetActive(active_[&object]);
  }

  void ReadComponents(const json& list, GameObject& object, const std::string& where) {
    if (!list.is_array()) ctx_.Fail(where + ": expected an array");
    for (size_t i = 0; i < list.size(); ++i)
      object.AddComponent(Components().Read(list[i], ctx_, where + "[" + std::to_string(i) + "]"));
  }

  void ReadChildren(const json& list, GameObject& object, const std::string& where, int depth) {
    if (!list.is_array()) ctx_.Fail(where + ": expected an array");
    for (size_t i = 0; i < list.size(); ++i)
      object.AddChild(ReadObject(list[i], where + "[" + std::to_string(i) + "]", depth + 1));
  }

  void ReadVector(const json& value, Vec3& v, const FieldRange& range, const std::string& where) {
    FieldCodec<Vec3>::Read(value, v, ctx_, where);
    range.Check(v, ctx_, where);
  }

  // A bare name is the first object of that name in hierarchy order, looked up in one index of the
  // scene (a walk of the whole scene for each of its references made a large scene slow to load);
  // "A/B" walks down from a root.
  void ResolveReferences(const std::vector<std::unique_ptr<GameObject>>& roots) {
    // The keys are views into the objects' names, so no name may change while the index lives;
    // renames by include entries are done by now.
    std::unordered_map<std::string_view, GameObject*> firstByName;
    IndexFirstByName(roots, firstByName);
    ObjectResolver find = [&](std::string_view reference) -> GameObject* {
      if (auto it = firstByName.find(reference); it != firstByName.end()) return it->second;
      return FindByPath(roots, reference);
    };
    for (auto& resolve : ctx_.pendingReferences) resolve(find);
  }

  static void IndexFirstByName(const std::vector<std::unique_ptr<GameObject>>& list,
                               std::unordered_map<std::string_view, GameObject*>& index) {
    for (const auto& o : list) {
      // emplace leaves an existing key alone, and an object goes in before its children, so the
      // first in hierarchy order is the one kept.
      index.emplace(o->name, o.get());
      IndexFirstByName(o->Children(), index);
    }
  }

  // Each part but the last names an object directly in the list at hand, while the last may lie at
  // any depth below. "A/B/C" takes a root A, a B directly under it, then the first C anywhere
  // below that B. When one A leads nowhere, the next A is tried.
  static GameObject* FindByPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view ref) {
    size_t slash = ref.find('/');
    if (slash == std::string_view::npos) return nullptr;
    for (const auto& root : roots) {
      if (root->name != ref.substr(0, slash)) continue;
      std::string_view rest = ref.substr(slash + 1);
      if (GameObject* found = FirstByName(root->Children(), rest)) return found;
      if (GameObject* found = FindByPath(root->Children(), rest)) return found;
    }
    return nullptr;
  }

  static GameObject* FirstByName(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (const auto& o : list) {
      if (o->name == name) return o.get();
      if (GameObject* found = FirstByName(o->Children(), name)) return found;
    }
    return nullptr;
  }

  const ParsedScene& scene_;
  std::map<std::string, ParsedScene::Prefab, std::less<>> readNow_;
  LoadContext ctx_;
  std::map<GameObject*, bool> active_;
  size_t objectCount_ = 0;
  int includeDepth_ = 0;
};

}  // namespace

ParsedScene ParseSceneFile(const std::filesystem::path& file) {
  return ParseScene(ParseFile(file), file.string());
}

ParsedScene ParseSceneText(const std::string& text, const std::string& name) {
  return ParseScene(ParseText(text, name), name);
}

std::vector<std::unique_ptr<GameObject>> BuildScene(const ParsedScene& scene) {
  try {
    return SceneReader(scene).ReadRoots(scene.doc);
  } catch (const json::exception& e) {
    // A JSON access error that the reader's own checks did not catch leaves as a SceneError too,
    // so callers have one type to handle.
    throw SceneError(scene.name + ": " + e.what());
  }
}

std::vector<std::unique_ptr<GameObject>> ReadSceneFile(const std::filesystem::path& file) {
  return BuildScene(ParseSceneFile(file));
}

std::vector<std::unique_ptr<GameObject>> ReadSceneText(const std::string& text, const std::string& name) {
  return BuildScene(ParseSceneText(text, name));
}

}  // namespace engine
