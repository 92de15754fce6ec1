/*
 * Looks up a clip by the name in scene data and reports a failed lookup together with the place in
 * the data.
 */
#include "engine/audio/AudioClipField.h"

namespace engine {

void FieldCodec<AudioClipHandle>::Read(const nlohmann::json& j, AudioClipHandle& clip, LoadContext& ctx,
                                       const std::string& where) {
  // Cleared before the null test, so null in the data removes an earlier clip.
  clip = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) ctx.Fail(where + ": expected the name of a sound");
  try {
    clip = LoadAudioClip(j.get<std::string>());
  } catch (const SceneError& e) {
    ctx.Fail(where + ": " + e.what());
  }
}

}  // namespace engine
