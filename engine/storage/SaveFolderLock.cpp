/*
 * Locks a file in the save folder with flock and keeps its descriptor open, as closing it gives
 * the lock up. Take sets fd_ only on success, and Confirm checks that the path still leads to the
 * locked file.
 */
#include "engine/storage/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder)
    : folder_(folder), file_(folder / "busyoffice.lock") {
  Take();
}

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool SaveFolderLock::Take() {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem_ = "cannot open " + file_.string() + ": " + std::generic_category().message(errno);
    return false;
  }
  // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    problem_ = errno == EWOULDBLOCK ? "another Busy Office is using the save folder " + folder_.string()
                                    : "cannot lock " + file_.string() + ": " + std::generic_category().message(errno);
    ::close(fd);
    return false;
  }
  fd_ = fd;
  problem_.clear();
  return true;
}

const std::string& SaveFolderLock::Confirm() {
  if (fd_ < 0) return problem_;
  struct stat held {};
  struct stat there {};
  const bool found = ::stat(file_.c_str(), &there) == 0;
  const bool removed = !found && errno == ENOENT;
  // The lock belongs to the inode, not the name: another file put under the same path is not
  // locked by fd_.
  if (found && ::fstat(fd_, &held) == 0 && held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
    return problem_;
  }
  ::close(fd_);
  // Cleared first, since a failed Take leaves fd_ as it was.
  fd_ = -1;
  // Gone without a trace: no other game has locked the folder since, or its lock file would be
  // there. Take sets the problem when it cannot lock it again.
  if (removed) {
    Take();
  } else {
    problem_ = "the lock file " + file_.string() +
               " was replaced while this game ran, so another Busy Office may be using the save folder";
  }
  return problem_;
}

}  // namespace engine
