/*
 * Turns the names of sprites, sounds and fonts into paths on disk by trying the asset roots in
 * order. The roots are worked out once, on the first call of GameAssetPaths, from the environment
 * override or else the running program's folder, and then stay fixed. Lookups go to the disk on
 * each call and keep no results; a name that matches no file gives nullopt.
 */
#include "engine/scene/AssetPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

std::optional<std::filesystem::path> AssetPaths::Find(std::string_view folder, std::string_view name,
                                                      std::initializer_list<std::string_view> extensions) const {
  // Resource paths are data: never let one climb out of the asset folders.
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return std::nullopt;
  // Root order outweighs extension order: a .png in the first root is taken before an .svg in the
  // second.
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

namespace {
std::vector<std::filesystem::path> SplitRoots(std::string_view list) {
  std::vector<std::filesystem::path> roots;
  // After the last ':' find gives npos, which min turns into the length, so start becomes size + 1
  // and the loop ends. Empty pieces are dropped: "a::b" gives a and b.
  for (size_t start = 0; start <= list.size();) {
    size_t end = std::min(list.find(':', start), list.size());
    if (end > start) roots.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return roots;
}

std::filesystem::path RunningProgramFolder() {
  char* base = SDL_GetBasePath();
  std::filesystem::path folder = base ? std::filesystem::path(base) : std::filesystem::current_path();
  // The caller owns the string from SDL_GetBasePath; the path holds its own copy by now.
  SDL_free(base);
  return folder;
}
}  // namespace

std::vector<std::filesystem::path> FindAssetRoots(const std::filesystem::path& programFolder,
                                                  const char* overrideRoots) {
  if (overrideRoots && *overrideRoots) {
    std::vector<std::filesystem::path> roots = SplitRoots(overrideRoots);
    // An override of separators alone, such as ":", names no root and falls through to the usual
    // search.
    if (!roots.empty()) return roots;
  }
  namespace fs = std::filesystem;
  fs::path folder = programFolder.lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();  // the base path ends with a separator
  // From "/opt/game/bin/" the folder is by now /opt/game/bin, so this looks under /opt/game/share.
  const fs::path installed = (folder.parent_path() / "share" / "busyoffice").lexically_normal();
  if (fs::is_directory(installed / "scenes")) return {installed};
  for (const fs::path& tree : {folder, folder.parent_path()})
    if (fs::is_directory(tree / "assets" / "scenes") && fs::is_directory(tree / "generated-assets"))
      return {tree / "assets", tree / "generated-assets"};
  return {installed};
}

const AssetPaths& GameAssetPaths() {
  static const AssetPaths paths(FindAssetRoots(RunningProgramFolder(), std::getenv(kAssetRootsVariable)));
  return paths;
}

}  // namespace engine
