#include <cstdlib>

#include "engine/render/PictureStore.h"

namespace engine {

std::optional<std::filesystem::path> UserPictureStoreFolder() {
  namespace fs = std::filesystem;
  // As for the user's other folders, only an absolute path counts.
  auto absolute = [](const char* value) { return value && *value && fs::path(value).is_absolute(); };
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); absolute(cache))
    return fs::path(cache) / "busyoffice" / "pictures";
  if (const char* home = std::getenv("HOME"); absolute(home))
    return fs::path(home) / ".cache" / "busyoffice" / "pictures";
  return std::nullopt;
}

}  // namespace engine
