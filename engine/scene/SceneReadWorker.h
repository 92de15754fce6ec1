#pragma once
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/scene/SceneFile.h"

namespace engine {

// Reads and parses scene files on a thread of its own, one at a time, so the frame that loads a
// scene only builds it. A read asked for while another waits to begin replaces it; one that has
// begun runs to its end, and its result goes to whoever still holds its future.
class SceneReadWorker {
 public:
  using Parse = std::function<ParsedScene(const std::filesystem::path&)>;

  SceneReadWorker() = default;
  SceneReadWorker(const SceneReadWorker&) = delete;
  // Drops the read that has not begun and waits for the one under way.
  ~SceneReadWorker();

  // The future holds the parsed scene, or the SceneError that reading it threw.
  std::future<ParsedScene> Read(const std::filesystem::path& file);
  // How the reads asked for from now on are made.
  void ReadWith(Parse parse);

 private:
  void Run();

  std::mutex mutex_;
  Parse parse_ = ParseSceneFile;
  std::condition_variable wake_;
  std::optional<std::packaged_task<ParsedScene()>> next_;
  bool stopping_ = false;
  std::thread thread_;  // started by the first read
};

}  // namespace engine
