#pragma once
#include <filesystem>
#include <string>

namespace engine {

// An OS lock on the save folder held for as long as this object lives, so two games started on
// one folder cannot overwrite each other's values: the second finds it taken and must not write.
// The lock goes with the process, so a crashed game never leaves its folder locked.
class SaveFolderLock {
 public:
  explicit SaveFolderLock(const std::filesystem::path& folder);
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;
  ~SaveFolderLock();

  bool Held() const { return fd_ >= 0; }
  // Why the lock is not held, for the player and the log; empty when it is.
  const std::string& Problem() const { return problem_; }
  // Asked before each write. A lock file removed while the game runs (or the whole folder)
  // would let the next game lock a new one: one that is gone is taken again, and one that is
  // not the file this game locked means another game may be writing, so the lock is let go
  // for good. Empty while the lock still holds.
  const std::string& Confirm();

 private:
  bool Take();

  std::filesystem::path folder_;
  std::filesystem::path file_;
  int fd_ = -1;
  std::string problem_;
};

}  // namespace engine
