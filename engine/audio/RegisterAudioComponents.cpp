/*
 * Registers the audio source and ties each field name in scene data to its member; the clip field
 * needs the codec from AudioClipField.h.
 */
#include "engine/audio/RegisterAudioComponents.h"

#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>()
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("volume", &AudioSource::volume)
      .Field("mute", &AudioSource::mute);
}

}  // namespace engine
