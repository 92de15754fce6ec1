/*
 * Flushes a folder's own entries, so a rename inside it survives a power loss; an empty result
 * means success.
 */
#include "engine/storage/FolderDurability.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

std::string MakeFolderDurable(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return "open folder: " + std::generic_category().message(errno);
  // The message is built before close, which may overwrite errno.
  std::string failure = ::fsync(fd) == 0 ? "" : "flush folder: " + std::generic_category().message(errno);
  ::close(fd);
  return failure;
}

}  // namespace engine
