#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// A sprite is written in scene files as its resource path ("HighSchool/Num3"); null for none.
template <>
struct FieldCodec<SpriteHandle> {
  static void Read(const nlohmann::json& j, SpriteHandle& sprite, LoadContext& ctx, const std::string& where) {
    sprite = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) ctx.Fail(where + ": expected the resource path of a sprite");
    try {
      sprite = LoadSprite(j.get<std::string>());
    } catch (const SceneError& e) {
      ctx.Fail(where + ": " + e.what());
    }
  }
  static nlohmann::json Write(const SpriteHandle& sprite) {
    return sprite ? nlohmann::json(sprite->ResourcePath()) : nlohmann::json();
  }
  static void Remap(SpriteHandle&, const ObjectMapper&) {}
};

}  // namespace engine
