#include "engine/scene/SceneManager.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Services.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneRecovery.h"

namespace engine {

namespace {
std::map<int, std::filesystem::path> ScanBuildList(const std::filesystem::path& folder) {
  std::map<int, std::filesystem::path> list;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json" || name.empty() || !std::isdigit(static_cast<unsigned char>(name[0])))
      continue;
    list[std::atoi(name.c_str())] = entry.path();
  }
  return list;
}
}  // namespace

SceneManager::SceneManager(Scene& scene, const std::filesystem::path& scenesFolder)
    : scene_(scene), buildList_(ScanBuildList(scenesFolder)) {}

void SceneManager::Request(int buildIndex, int framesToWait) {
  auto it = buildList_.find(buildIndex);
  pending_ = Pending{it == buildList_.end() ? std::filesystem::path() : it->second, buildIndex, framesToWait};
}

void SceneManager::LoadScene(int buildIndex) { Request(buildIndex, 0); }

void SceneManager::LoadSceneAsync(int buildIndex) { Request(buildIndex, 1); }

void SceneManager::LoadSceneFile(const std::filesystem::path& file) { pending_ = Pending{file, -1, 0}; }

bool SceneManager::ApplyPendingLoad() {
  if (!pending_) return true;
  if (pending_->framesToWait-- > 0) return true;
  Pending request = *pending_;
  pending_.reset();
  if (TryLoad(request.file, request.buildIndex)) return true;
  for (int index : RecoveryScenes()) {
    auto it = buildList_.find(index);
    if (index == request.buildIndex || it == buildList_.end()) continue;
    Log::Error("Going to the scene with build index " + std::to_string(index) + " instead");
    if (TryLoad(it->second, index)) break;
  }
  return false;
}

bool SceneManager::TryLoad(const std::filesystem::path& file, int buildIndex) {
  if (file.empty()) {
    Log::Error("No scene with build index " + std::to_string(buildIndex) + " in the build list");
    return false;
  }
  try {
    LoadNow(file, buildIndex);
    return true;
  } catch (const SceneError& e) {
    Log::Error(e.what());
    return false;
  }
}

void SceneManager::LoadNow(const std::filesystem::path& file, int buildIndex) {
  // Read first, so a bad file leaves the running scene untouched.
  std::vector<std::unique_ptr<GameObject>> roots = ReadSceneFile(file);
  scene_.Clear(true);
  buildIndex_ = buildIndex;
  scene_.AddRoots(std::move(roots));
  for (auto& listener : listeners_) listener(buildIndex);
}

SceneManager& Scenes() { return *CurrentServices().scenes; }

}  // namespace engine
