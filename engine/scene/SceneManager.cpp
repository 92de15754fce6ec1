/*
 * Carries a scene change from request to running scene. A request starts a background read and
 * waits in pending_, which holds one at a time. ApplyPendingLoad takes it out once it is due, and
 * TryLoad either swaps the new scene in through Replace or logs why it could not. After a failure
 * the recovery scenes are tried in order, each parsed on the calling thread.
 */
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
    // atoi stops at the first character that is not a digit, so "12-office.json" is listed under
    // 12. Of two files with the same number, the one met later is kept.
    list[std::atoi(name.c_str())] = entry.path();
  }
  return list;
}
}  // namespace

SceneManager::SceneManager(Scene& scene, const std::filesystem::path& scenesFolder)
    : scene_(scene), buildList_(ScanBuildList(scenesFolder)) {}

// The latest request wins; the read of one it replaces is dropped, unless it is of the same file
// (a scene asked for again each frame while it is being read must still arrive).
void SceneManager::Request(const std::filesystem::path& file, int buildIndex, int framesToWait) {
  std::future<ParsedScene> read;
  if (pending_ && pending_->file == file)
    read = std::move(pending_->read);
  else if (!file.empty())
    read = reader_.Read(file);
  pending_ = Pending{file, buildIndex, framesToWait, std::move(read)};
}

std::filesystem::path SceneManager::FileOf(int buildIndex) const {
  auto it = buildList_.find(buildIndex);
  // An empty path marks an index that is not in the list; no read is started for it, and TryLoad
  // logs it when the load is due.
  return it == buildList_.end() ? std::filesystem::path() : it->second;
}

void SceneManager::LoadScene(int buildIndex) {
  Request(FileOf(buildIndex), buildIndex, 0);
}

void SceneManager::LoadSceneAsync(int buildIndex) {
  Request(FileOf(buildIndex), buildIndex, 1);
}

void SceneManager::LoadSceneFile(const std::filesystem::path& file) {
  Request(file, -1, 0);
}

bool SceneManager::ApplyPendingLoad(bool waitForRead) {
  if (!pending_) return true;
  if (pending_->framesToWait > 0) {
    --pending_->framesToWait;
    return true;
  }
  const std::future<ParsedScene>& read = pending_->read;
  // wait_for needs a valid future. A request without a file has none and goes straight on to
  // TryLoad.
  if (!waitForRead && read.valid() && read.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
  Pending request = std::move(*pending_);
  // Cleared before the load runs, so a new request made by a listener during Replace is not wiped
  // out.
  pending_.reset();
  // get() is called inside TryLoad's try block, so a SceneError from the reading thread is caught
  // and logged there.
  if (TryLoad(request.file, request.buildIndex, [&request] { return request.read.get(); })) return true;
  for (int index : RecoveryScenes()) {
    auto it = buildList_.find(index);
    if (index == request.buildIndex || it == buildList_.end()) continue;
    Log::Error("Going to the scene with build index " + std::to_string(index) + " instead");
    if (TryLoad(it->second, index, [&it] { return ParseSceneFile(it->second); })) break;
  }
  // False whenever the requested scene failed, even if a recovery scene took its place.
  return false;
}

bool SceneManager::TryLoad(const std::filesystem::path& file, int buildIndex,
                           const std::function<ParsedScene()>& parse) {
  if (file.empty()) {
    Log::Error("No scene with build index " + std::to_string(buildIndex) + " in the build list");
    return false;
  }
  try {
    Replace(parse(), buildIndex);
    return true;
  } catch (const SceneError& e) {
    Log::Error(e.what());
    return false;
  }
}

void SceneManager::LoadNow(const std::filesystem::path& file, int buildIndex) {
  Replace(ParseSceneFile(file), buildIndex);
}

void SceneManager::Replace(const ParsedScene& parsed, int buildIndex) {
  // Build first, so a bad file leaves the running scene untouched.
  std::vector<std::unique_ptr<GameObject>> roots = BuildScene(parsed);
  scene_.Clear(true);
  buildIndex_ = buildIndex;
  scene_.AddRoots(std::move(roots));
  for (auto& listener : listeners_) listener(buildIndex);
}

SceneManager& Scenes() { return *CurrentServices().scenes; }

}  // namespace engine
