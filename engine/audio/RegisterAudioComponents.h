#pragma once

namespace engine {

class ComponentRegistry;

// Lets scene files use the audio components and their fields.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
