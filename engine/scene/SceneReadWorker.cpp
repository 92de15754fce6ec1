/*
 * Runs one background thread that takes the newest request out of next_ and parses it with the
 * lock released, so callers can queue another read meanwhile.
 */
#include "engine/scene/SceneReadWorker.h"

namespace engine {

SceneReadWorker::~SceneReadWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    next_.reset();
  }
  wake_.notify_one();
  // Joined with the lock released, since Run needs it to see stopping_.
  if (thread_.joinable()) thread_.join();
}

std::future<ParsedScene> SceneReadWorker::Read(const std::filesystem::path& file) {
  std::future<ParsedScene> result;
  {
    std::lock_guard lock(mutex_);
    // parse_ is copied into the task, so a later ReadWith does not affect it.
    next_.emplace([parse = parse_, file] { return parse(file); });
    result = next_->get_future();
    if (!thread_.joinable()) thread_ = std::thread(&SceneReadWorker::Run, this);
  }
  wake_.notify_one();
  return result;
}

void SceneReadWorker::ReadWith(Parse parse) {
  std::lock_guard lock(mutex_);
  parse_ = std::move(parse);
}

void SceneReadWorker::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || next_; });
    if (stopping_) return;
    std::packaged_task<ParsedScene()> task = std::move(*next_);
    next_.reset();
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace engine
