#pragma once
#include <filesystem>

namespace engine {

// Gives the file the new name only if no file has it yet, in one step where the system can: true
// when moved; otherwise errno tells why (EEXIST: the name is taken). On the desktop the kernel
// refuses to replace the name; a browser page's files have one writer, the page, so a check
// before the rename is enough there.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace engine
