#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Where the data the code expects lives: the committed assets, then what the build generated.
class AssetPaths {
 public:
  AssetPaths();  // the folders the build was configured with
  explicit AssetPaths(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

  // "HighSchool/Num3" in sprites/ as .svg or .png.
  std::optional<std::filesystem::path> FindSprite(std::string_view resourcePath) const;
  // "ButtonClick" in sounds/ as .wav or .ogg.
  std::optional<std::filesystem::path> FindSound(std::string_view name) const;
  std::optional<std::filesystem::path> FindFont(std::string_view fileName) const;
  std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name,
                                            std::initializer_list<std::string_view> extensions) const;
  std::filesystem::path ScenesFolder() const { return roots_.front() / "scenes"; }
  const std::vector<std::filesystem::path>& Roots() const { return roots_; }

 private:
  std::vector<std::filesystem::path> roots_;
};

const AssetPaths& GameAssetPaths();

}  // namespace engine
