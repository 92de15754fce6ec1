#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Where the data the code expects lives: the committed assets, then what the build generated.
class AssetPaths {
 public:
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
  std::vector<std::filesystem::path> roots_;  // never empty
};

// The folders of the game's data as seen from the folder of the running program: the roots named
// in `overrideRoots` (separated by ':') when given; else an installed layout, bin/ beside
// share/busyoffice/; else the build tree, whose programs sit in it or one folder down beside
// assets/ (a link to the committed assets) and generated-assets/. When none is there, the
// installed layout, so that errors name where the data was expected.
std::vector<std::filesystem::path> FindAssetRoots(const std::filesystem::path& programFolder,
                                                  const char* overrideRoots);

// The environment variable that overrides where the data is, for tests and unusual setups.
inline constexpr const char* kAssetRootsVariable = "BUSYOFFICE_ASSETS";

// Found once, from the running program's folder and the environment.
const AssetPaths& GameAssetPaths();

}  // namespace engine
