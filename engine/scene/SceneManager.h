#pragma once
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/scene/SceneReadWorker.h"

namespace engine {

// Scenes by build index ("N-name.json" in the scenes folder). A load replaces everything but the
// objects that survive loads; it is carried out after the frame that asked for it. The file and its
// prefabs are read and parsed behind the frames from the moment the load is asked for, so that
// frame only builds the objects.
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

  // Called by the main loop at the end of a frame. A load that is due waits here for its file to be
  // read when `waitForRead`; otherwise, while the read is not finished, the running scene goes on
  // and the load is carried out at the end of the first frame after it is. A scene that cannot be
  // read writes an error line to the log and loads the first recovery scene that can be (see
  // SceneRecovery.h); with none, the current scene stays as it is. Returns false then.
  bool ApplyPendingLoad(bool waitForRead);
  // Loads at once; throws SceneError.
  void LoadNow(const std::filesystem::path& file, int buildIndex);

  void OnSceneLoaded(std::function<void(int buildIndex)> listener) { listeners_.push_back(std::move(listener)); }
  // How the files of the loads asked for from now on are read behind the frames (tests hold it back).
  void ReadFilesWith(SceneReadWorker::Parse parse) { reader_.ReadWith(std::move(parse)); }

 private:
  struct Pending {
    std::filesystem::path file;
    int buildIndex;
    int framesToWait;
    std::future<ParsedScene> read;  // none when there is no file
  };
  std::filesystem::path FileOf(int buildIndex) const;
  void Request(const std::filesystem::path& file, int buildIndex, int framesToWait);
  // Logs why the scene cannot be loaded and returns false.
  bool TryLoad(const std::filesystem::path& file, int buildIndex, const std::function<ParsedScene()>& parse);
  void Replace(const ParsedScene& parsed, int buildIndex);

  Scene& scene_;
  std::map<int, std::filesystem::path> buildList_;
  int buildIndex_ = -1;
  std::optional<Pending> pending_;
  std::vector<std::function<void(int)>> listeners_;
  SceneReadWorker reader_;
};

SceneManager& Scenes();

}  // namespace engine
