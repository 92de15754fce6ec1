/*
 * Renames in one atomic step that fails with EEXIST when the target name is taken.
 */
#include "engine/storage/MoveAside.h"

#include <fcntl.h>
#include <stdio.h>

namespace engine {

bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace engine
