#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Color.h"
#include "engine/render/DrawContext.h"

namespace sdk {

// Words in the game's font, rendered once per text, size and colour and kept as textures.
class TextPictures {
 public:
  // Null when the font cannot be opened or the text is empty.
  const engine::OwnedTexture* Get(SDL_Renderer* renderer, const std::string& text, int pixelSize, bool bold,
                                  engine::Color color);
  // Drawn with its vertical middle at `at.y`; `alignX` 0 puts its left edge at `at.x`, 0.5 its centre.
  void Draw(engine::DrawContext& context, const std::string& text, int pixelSize, bool bold, engine::Color color,
            engine::Vec2 at, float alignX = 0.5f);
  // Forgets every picture (the output changed size, so every size changed).
  void Clear() { pictures_.clear(); }

 private:
  using Key = std::tuple<std::string, int, bool, uint32_t>;
  std::map<Key, std::unique_ptr<engine::OwnedTexture>> pictures_;
};

}  // namespace sdk
