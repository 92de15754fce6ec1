#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The gentle answer to a press on something that cannot be pressed yet: a soft "not yet" sound
// and, for a thing in the play area, a little wobble, so a press is never met with silence.
void NudgeNotYet(engine::GameObject& object);
void SoundNotYet();

}  // namespace game
