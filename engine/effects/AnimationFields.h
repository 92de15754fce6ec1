#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/effects/Animation.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// How clips are written in scene files:
//   {"name": "Walk", "length": 0.6, "loop": true,
//    "tracks": [{"path": "LeftLeg", "property": "RotationZ", "keys": [[0, 20], [0.3, -20], [0.6, 20]]}]}
// A Sprite track adds "sprites": ["Kid/Walk1", "Kid/Walk2"] and keys whose values are indices into it.
// The readers live with the registration, in RegisterEffectsComponents.cpp.

template <>
struct FieldCodec<AnimatedProperty> {
  static void Read(const nlohmann::json& j, AnimatedProperty& property, LoadContext& ctx, const std::string& where);
  static nlohmann::json Write(const AnimatedProperty& property);
  static void Remap(AnimatedProperty&, const ObjectMapper&) {}
};

// [t, v]
template <>
struct FieldCodec<AnimationKey> {
  static void Read(const nlohmann::json& j, AnimationKey& key, LoadContext& ctx, const std::string& where);
  static nlohmann::json Write(const AnimationKey& key) { return {key.t, key.v}; }
  static void Remap(AnimationKey&, const ObjectMapper&) {}
};

template <>
struct FieldCodec<AnimationTrack> {
  static void Read(const nlohmann::json& j, AnimationTrack& track, LoadContext& ctx, const std::string& where);
  static nlohmann::json Write(const AnimationTrack& track);
  static void Remap(AnimationTrack&, const ObjectMapper&) {}
};

template <>
struct FieldCodec<AnimationClip> {
  static void Read(const nlohmann::json& j, AnimationClip& clip, LoadContext& ctx, const std::string& where);
  static nlohmann::json Write(const AnimationClip& clip);
  static void Remap(AnimationClip&, const ObjectMapper&) {}
};

}  // namespace engine
