/*
 * Renames a file only when access finds nothing at the target.
 */
#include "engine/storage/MoveAside.h"

#include <errno.h>
#include <stdio.h>
#include <unistd.h>

namespace engine {

bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Plain rename would silently replace an existing file.
  if (::access(to.c_str(), F_OK) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace engine
