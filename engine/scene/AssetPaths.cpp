#include "engine/scene/AssetPaths.h"

#include <string>
#include <system_error>

namespace engine {

AssetPaths::AssetPaths() : roots_{BUSY_ASSET_DIR, BUSY_GENERATED_ASSET_DIR} {}

std::optional<std::filesystem::path> AssetPaths::Find(std::string_view folder, std::string_view name,
                                                      std::initializer_list<std::string_view> extensions) const {
  // Resource paths are data: never let one climb out of the asset folders.
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return std::nullopt;
  for (const auto& root : roots_)
    for (std::string_view ext : extensions) {
      std::filesystem::path candidate = root / folder / (std::string(name) + std::string(ext));
      // The error code form: a path too long for the OS is simply not there, not an exception.
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  return std::nullopt;
}

std::optional<std::filesystem::path> AssetPaths::FindSprite(std::string_view resourcePath) const {
  return Find("sprites", resourcePath, {".svg", ".png"});
}

std::optional<std::filesystem::path> AssetPaths::FindSound(std::string_view name) const {
  return Find("sounds", name, {".wav", ".ogg"});
}

std::optional<std::filesystem::path> AssetPaths::FindFont(std::string_view fileName) const {
  return Find("fonts", fileName, {""});
}

const AssetPaths& GameAssetPaths() {
  static const AssetPaths paths;
  return paths;
}

}  // namespace engine
