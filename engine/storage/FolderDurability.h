#pragma once
#include <filesystem>
#include <string>

namespace engine {

// After a file in the folder was written and renamed into place: makes the folder's new state
// outlive the program. On the desktop the folder itself is flushed, without which a power cut may
// lose the rename; in a browser page the folder's files are copied into the page's IndexedDB, the
// only storage a reload or a closed tab keeps. The failing step and its reason, or an empty string.
std::string MakeFolderDurable(const std::filesystem::path& folder);

}  // namespace engine
