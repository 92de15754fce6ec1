#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/Scene.h"

namespace engine {

// Scenes by build index ("N-name.json" in the scenes folder). A load replaces everything but the
// objects that survive loads; it is carried out after the frame that asked for it.
class SceneManager {
 public:
  SceneManager(Scene& scene, const std::filesystem::path& scenesFolder);

  Scene& ActiveScene() { return scene_; }
  int BuildIndex() const { return buildIndex_; }
  const std::map<int, std::filesystem::path>& BuildList() const { return buildList_; }

  void LoadScene(int buildIndex);
  // The same, one frame later, as a load that reads its file in the background would.
  void LoadSceneAsync(int buildIndex);
  void LoadSceneFile(const std::filesystem::path& file);
  bool HasPendingLoad() const { return pending_.has_value(); }

  // Called by the main loop at the end of a frame. A scene that cannot be read writes an error line
  // to the log and loads the first recovery scene that can be (see SceneRecovery.h); with none,
  // the current scene stays as it is. Returns false then.
  bool ApplyPendingLoad();
  // Loads at once; throws SceneError.
  void LoadNow(const std::filesystem::path& file, int buildIndex);

  void OnSceneLoaded(std::function<void(int buildIndex)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  struct Pending {
    std::filesystem::path file;
    int buildIndex;
    int framesToWait;
  };
  void Request(int buildIndex, int framesToWait);
  // Logs why the file cannot be loaded and returns false.
  bool TryLoad(const std::filesystem::path& file, int buildIndex);

  Scene& scene_;
  std::map<int, std::filesystem::path> buildList_;
  int buildIndex_ = -1;
  std::optional<Pending> pending_;
  std::vector<std::function<void(int)>> listeners_;
};

SceneManager& Scenes();

}  // namespace engine
