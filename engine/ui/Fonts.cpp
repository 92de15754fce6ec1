/*
 * Keeps one open font per pixel size and weight, opened at the first request. The map owns the
 * fonts, so callers must not close them, and pointers they kept are invalid after CloseGameFonts.
 */
#include "engine/ui/Fonts.h"

#include <map>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/AssetPaths.h"

namespace engine {

namespace {
std::map<std::pair<int, bool>, TTF_Font*>& OpenFonts() {
  static std::map<std::pair<int, bool>, TTF_Font*> fonts;
  return fonts;
}

// The font among the game's data; when it is missing, where it was expected, for the error to name.
std::string FontFile(bool bold) {
  const char* name = bold ? "Andika-Bold.ttf" : "Andika-Regular.ttf";
  if (auto found = GameAssetPaths().FindFont(name)) return found->string();
  // Needs at least one asset root, since front() of an empty list is undefined.
  return (GameAssetPaths().Roots().front() / "fonts" / name).string();
}
}  // namespace

TTF_Font* GameFont(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  auto& fonts = OpenFonts();
  // A stored null is returned too, so a failed font is neither retried nor logged again until the
  // map is cleared.
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    return fonts[key] = nullptr;
  }
  std::string file = FontFile(bold);
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) Log::Error(file + ": cannot open the font: " + TTF_GetError());
  return fonts[key] = font;
}

void CloseGameFonts() {
  for (auto& [key, font] : OpenFonts())
    if (font) TTF_CloseFont(font);
  OpenFonts().clear();
}

}  // namespace engine
