/*
 * Takes a non-blocking flock on a file in the save folder and keeps the descriptor open, because
 * closing it gives the lock up.
 */
#include "engine/storage/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  // If the folder cannot be made, the open below fails and supplies the reason.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / "busyoffice.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem_ = "cannot open " + file.string() + ": " + std::generic_category().message(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is read before close, which may change it.
    problem_ = errno == EWOULDBLOCK ? "another Busy Office is using the save folder " + folder.string()
                                    : "cannot lock " + file.string() + ": " + std::generic_category().message(errno);
    ::close(fd);
    return;
  }
  fd_ = fd;
}

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
