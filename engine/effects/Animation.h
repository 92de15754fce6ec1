#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {

class GameObject;

enum class AnimatedProperty { PositionX, PositionY, RotationZ, ScaleX, ScaleY, Alpha, Sprite };

struct AnimationKey {
  float t = 0;  // seconds into the clip
  float v = 0;
};

// One property of one object of the animated figure over the clip's time.
struct AnimationTrack {
  std::string path;  // "LeftArm" or "Body/LeftArm" from the animated object; "" is the object itself
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<AnimationKey> keys;     // in time order
  std::vector<SpriteHandle> sprites;  // Sprite tracks: the key values are indices into this list

  // Linear between keys, held before the first and after the last; Sprite tracks step from key to key.
  float ValueAt(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

// Plays keyframed clips on the transforms of the object and its children, and on their sprites
// (tint alpha, picture). Disabling the component pauses the pose where it is; enabling resumes.
class Animation : public ComponentOf<Animation, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Animation";

  std::vector<AnimationClip> clips;
  std::string defaultClip;
  bool playOnAwake = true;

  // Starts the named clip (empty: the default clip) from its first pose, also when it is playing.
  void Play(std::string name = {});
  // Leaves the figure in its current pose.
  void Stop();
  // True from Play until a clip that does not loop reaches its end, or Stop; also while paused.
  bool IsPlaying() const { return playhead_.playing; }
  // Puts the figure in the first pose of the current clip (else the default clip) at once.
  void Rewind();
  // The clip being played or last played; null before any.
  const AnimationClip* CurrentClip() const;
  float ClipTime() const { return playhead_.time; }

  void Start() override;
  void Update() override;
  const MethodTableBase* Methods() const override;

 private:
  static constexpr size_t kNoClip = static_cast<size_t>(-1);
  // The objects from the animated object's child down to one track's target, found by name once and
  // kept while each is still a child of the one before (children can be destroyed while a clip plays).
  struct Binding {
    std::vector<GameObject*> chain;
    bool reported = false;
  };
  // Where the animation is; a copy of the component (an instantiated figure) starts with none.
  struct Playhead {
    Playhead() = default;
    Playhead(const Playhead&) {}
    Playhead& operator=(const Playhead&) = delete;
    size_t clip = kNoClip;
    float time = 0;
    bool playing = false;
    std::vector<Binding> bindings;
  };

  bool Select(std::string_view name);
  void ApplyPose();
  GameObject* Target(const AnimationTrack& track, Binding& binding);

  Playhead playhead_;
};

}  // namespace engine
