/*
 * Plays keyframed clips by writing values straight into transforms and sprite renderers. Play
 * selects a clip, resets the playhead and shows the first pose; Update moves the time on, wraps or
 * ends it, and applies the pose again. Each track finds its target by path once and keeps the
 * chain of objects in a binding, which is checked against the live hierarchy before each use.
 * Bindings go by track index, so they hold for the selected clip only.
 */
#include "engine/effects/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

GameObject* FindChild(const GameObject& parent, std::string_view name) {
  for (const auto& child : parent.Children())
    if (!child->IsDestroyed() && child->name == name) return child.get();
  return nullptr;
}

// Fills `chain` with the objects along `path` below `root`; false (and empty) when a step is missing.
bool Resolve(GameObject& root, std::string_view path, std::vector<GameObject*>& chain) {
  chain.clear();
  GameObject* at = &root;
  for (;;) {
    size_t slash = path.find('/');
    // For "Body/LeftArm" the first round looks up "Body" and leaves "LeftArm"; without a slash,
    // substr takes all that remains.
    at = FindChild(*at, path.substr(0, slash));
    if (!at) {
      chain.clear();
      return false;
    }
    chain.push_back(at);
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

// Touches a link only once it is known to be alive: it is still among its parent's children.
bool StillLinked(const GameObject& root, const std::vector<GameObject*>& chain) {
  // Names are not compared again, so a renamed child keeps its binding. An empty chain would pass,
  // which is why Target tests for that first.
  const GameObject* parent = &root;
  for (GameObject* link : chain) {
    const auto& children = parent->Children();
    if (std::none_of(children.begin(), children.end(), [link](const auto& c) { return c.get() == link; }) ||
        link->IsDestroyed())
      return false;
    parent = link;
  }
  return true;
}

void ApplyValue(const AnimationTrack& track, float value, GameObject& target) {
  Transform& t = target.transform;
  switch (track.property) {
    case AnimatedProperty::PositionX: t.localPosition.x = value; return;
    case AnimatedProperty::PositionY: t.localPosition.y = value; return;
    case AnimatedProperty::RotationZ: t.localEulerAngles.z = value; return;
    case AnimatedProperty::ScaleX: t.localScale.x = value; return;
    case AnimatedProperty::ScaleY: t.localScale.y = value; return;
    case AnimatedProperty::Alpha:
      if (auto* renderer = target.GetComponent<SpriteRenderer>()) renderer->tint.a = value;
      return;
    case AnimatedProperty::Sprite: {
      long frame = std::lround(value);
      auto* renderer = target.GetComponent<SpriteRenderer>();
      // An index outside the list leaves the current picture in place. The sign is tested first
      // because a negative frame would become a huge size_t.
      if (renderer && frame >= 0 && static_cast<size_t>(frame) < track.sprites.size())
        renderer->sprite = track.sprites[static_cast<size_t>(frame)];
      return;
    }
  }
}

}  // namespace

float AnimationTrack::ValueAt(float time) const {
  // Finds the first key later than the time. With keys (0, 20) and (0.3, -20), time 0.15 gives 20
  // - 40 * 0.15 / 0.3 = 0. Of keys sharing a time the last one wins, and the divisor stays above
  // zero. The list must not be empty.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.t; });
  if (next == keys.begin()) return keys.front().v;
  auto prev = next - 1;
  if (next == keys.end() || property == AnimatedProperty::Sprite) return prev->v;
  return prev->v + (next->v - prev->v) * (time - prev->t) / (next->t - prev->t);
}

void Animation::Play(std::string name) {
  // An unknown name leaves the present clip and its playhead untouched.
  if (!Select(name.empty() ? defaultClip : name)) return;
  playhead_.time = 0;
  playhead_.playing = true;
  ApplyPose();
}

void Animation::Stop() { playhead_.playing = false; }

void Animation::Rewind() {
  // The playing flag is left alone, so a running clip carries on from its start.
  if (!CurrentClip() && !Select(defaultClip)) return;
  playhead_.time = 0;
  ApplyPose();
}

const AnimationClip* Animation::CurrentClip() const {
  // kNoClip is the largest size_t, so it fails this test like any other index past the end.
  return playhead_.clip < clips.size() ? &clips[playhead_.clip] : nullptr;
}

void Animation::Start() {
  // A clip chosen before the first frame (by a controller's Awake) is not overridden.
  if (playOnAwake && !defaultClip.empty() && !CurrentClip()) Play();
}

void Animation::Update() {
  const AnimationClip* clip = CurrentClip();
  if (!playhead_.playing || !clip) return;
  playhead_.time += GameClock().DeltaTime();
  if (playhead_.time >= clip->length) {
    // A clip of 0.6 seconds at time 0.65 wraps to 0.05. A looping clip of zero length takes the
    // other branch, since fmod by zero is not a number.
    if (clip->loop && clip->length > 0) {
      playhead_.time = std::fmod(playhead_.time, clip->length);
    } else {
      // Clamped to the exact end, so the last pose is still applied below after playing is
      // switched off.
      playhead_.time = clip->length;
      playhead_.playing = false;
    }
  }
  ApplyPose();
}

const MethodTableBase* Animation::Methods() const {
  static const MethodTable<Animation> methods{
      {"Play", &Animation::Play}, {"Stop", &Animation::Stop}, {"Rewind", &Animation::Rewind}};
  return &methods;
}

bool Animation::Select(std::string_view name) {
  auto it = std::find_if(clips.begin(), clips.end(), [name](const AnimationClip& c) { return c.name == name; });
  if (it == clips.end()) {
    Log::Warn("Animation on \"" + gameObject().name + "\": no clip \"" + std::string(name) + "\"");
    return false;
  }
  playhead_.clip = static_cast<size_t>(it - clips.begin());
  // The old chains belong to another clip's tracks. Clearing also resets the reported flags, so a
  // missing child is warned about again after the next selection.
  playhead_.bindings.clear();
  return true;
}

void Animation::ApplyPose() {
  // Callers make sure a clip is selected; the index is not checked here.
  const AnimationClip& clip = clips[playhead_.clip];
  playhead_.bindings.resize(clip.tracks.size());
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    if (track.keys.empty()) continue;
    if (GameObject* target = Target(track, playhead_.bindings[i]))
      ApplyValue(track, track.ValueAt(playhead_.time), *target);
  }
}

GameObject* Animation::Target(const AnimationTrack& track, Binding& binding) {
  if (track.path.empty()) return &gameObject();
  if (!binding.chain.empty() && StillLinked(gameObject(), binding.chain)) return binding.chain.back();
  // Retried on each pose while the child is missing, so one added later is picked up; only the
  // warning is limited to once per binding.
  if (Resolve(gameObject(), track.path, binding.chain)) return binding.chain.back();
  if (!binding.reported) Log::Warn("Animation on \"" + gameObject().name + "\": no child \"" + track.path + "\"");
  binding.reported = true;
  return nullptr;
}

}  // namespace engine
