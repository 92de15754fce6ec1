#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>

#include "engine/platform/Log.h"
#include "engine/render/PictureSize.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneError.h"

namespace engine {

namespace {

// Only the head of a picture file is read to measure it: enough for any opening tag we accept.
std::optional<PictureSize> MeasurePicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // No more than the file holds: a quarter of a megabyte cleared for every small picture of a scene
  // was much of the time the scene took to load.
  std::error_code error;
  uintmax_t fileSize = std::filesystem::file_size(file, error);
  size_t longest = file.extension() == ".svg" ? 256 * 1024 : 24;
  std::string head(error ? longest : std::min<size_t>(longest, fileSize), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  return file.extension() == ".svg" ? SvgSize(head) : PngSize(head);
}

std::map<std::string, SpriteHandle, std::less<>>& Cache() {
  static std::map<std::string, SpriteHandle, std::less<>> cache;
  return cache;
}

}  // namespace

SpriteHandle LoadSprite(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  auto file = GameAssetPaths().FindSprite(resourcePath);
  if (!file) {
    // Quoted in full only when it is a plausible path; a run-away one would flood the log.
    constexpr size_t kLongestQuoted = 200;
    std::string shown(resourcePath.substr(0, kLongestQuoted));
    if (resourcePath.size() > kLongestQuoted) shown += "...";
    throw SceneError("missing sprite \"" + shown + "\" (no .svg or .png under sprites/)");
  }
  std::optional<PictureSize> size = MeasurePicture(*file);
  if (!size)
    throw SceneError(file->string() + ": not a picture whose size can be read (or larger than " +
                     std::to_string(kLargestPictureSide) + " pixels a side)");
  auto sprite = std::make_shared<const Sprite>(std::string(resourcePath), *file, size->width, size->height);
  cache.emplace(std::string(resourcePath), sprite);
  return sprite;
}

SpriteHandle TryLoadSprite(std::string_view resourcePath) {
  try {
    return LoadSprite(resourcePath);
  } catch (const SceneError& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

}  // namespace engine
