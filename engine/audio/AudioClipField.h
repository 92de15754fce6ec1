#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// A clip is written in scene files as the sound's name ("ButtonClick"); null for none.
template <>
struct FieldCodec<AudioClipHandle> {
  static void Read(const nlohmann::json& j, AudioClipHandle& clip, LoadContext& ctx, const std::string& where);
  static nlohmann::json Write(const AudioClipHandle& clip) {
    return clip ? nlohmann::json(clip->Name()) : nlohmann::json();
  }
  static void Remap(AudioClipHandle&, const ObjectMapper&) {}
};

}  // namespace engine
