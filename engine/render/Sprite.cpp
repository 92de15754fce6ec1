#include "engine/render/Sprite.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneError.h"

namespace engine {

namespace {

bool ReadPngSize(const std::filesystem::path& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature, signature + 8, header)) return false;
  auto be32 = [&](int at) {
    return static_cast<int>((uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) |
                            (uint32_t(header[at + 2]) << 8) | uint32_t(header[at + 3]));
  };
  w = be32(16);
  h = be32(20);
  return w > 0 && h > 0;
}

bool ReadSvgSize(const std::filesystem::path& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  std::smatch svg;
  if (!std::regex_search(text, svg, std::regex("<svg[^>]*>"))) return false;
  std::string tag = svg.str();
  std::smatch m;
  auto attribute = [&](const char* name, float& value) {
    std::regex pattern(std::string("\\s") + name + "\\s*=\\s*\"\\s*([0-9.]+)");
    if (!std::regex_search(tag, m, pattern)) return false;
    value = std::stof(m[1].str());
    return true;
  };
  float fw = 0, fh = 0;
  if (!attribute("width", fw) || !attribute("height", fh)) {
    if (!std::regex_search(tag, m, std::regex("viewBox\\s*=\\s*\"\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)")))
      return false;
    fw = std::stof(m[1].str());
    fh = std::stof(m[2].str());
  }
  w = static_cast<int>(fw + 0.5f);
  h = static_cast<int>(fh + 0.5f);
  return w > 0 && h > 0;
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
  if (!file) throw SceneError("missing sprite \"" + std::string(resourcePath) + "\" (no .svg or .png under sprites/)");
  int w = 0, h = 0;
  bool measured = file->extension() == ".svg" ? ReadSvgSize(*file, w, h) : ReadPngSize(*file, w, h);
  if (!measured) throw SceneError(file->string() + ": not a picture whose size can be read");
  auto sprite = std::make_shared<const Sprite>(std::string(resourcePath), *file, w, h);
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
