#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"

namespace engine {

// A picture by resource path ("HighSchool/Num3"): an SVG rasterised at the size it is drawn, or a PNG.
// 100 picture pixels make one world unit.
class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100;

  Sprite(std::string resourcePath, std::filesystem::path file, int width, int height)
      : resourcePath_(std::move(resourcePath)), file_(std::move(file)), width_(width), height_(height) {}

  const std::string& ResourcePath() const { return resourcePath_; }
  const std::filesystem::path& File() const { return file_; }
  bool IsVector() const { return file_.extension() == ".svg"; }
  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  Vec2 WorldSize() const { return {width_ / kPixelsPerUnit, height_ / kPixelsPerUnit}; }

 private:
  std::string resourcePath_;
  std::filesystem::path file_;
  int width_;
  int height_;
};

using SpriteHandle = std::shared_ptr<const Sprite>;

// Finds and measures a sprite once; later calls share it. Throws SceneError naming the path when
// there is no such picture or it cannot be read.
SpriteHandle LoadSprite(std::string_view resourcePath);
// The same, but a missing picture writes an error line and gives null (for paths built at run time).
SpriteHandle TryLoadSprite(std::string_view resourcePath);

}  // namespace engine
