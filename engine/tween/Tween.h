#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRequest.h"

namespace engine {

// One motion as the tween engine stores it: plain data in its kind's contiguous array, so that a
// frame is a single pass. The engine does the bookkeeping; this is the arithmetic of one motion.
struct Tween {
  GameObject* object = nullptr;  // null: a free slot of the engine
  Color* color = nullptr;        // fade and colour target, looked up again while null
  std::uint64_t serial = 0;      // request order
  float elapsed = 0;             // since the request while waiting, then into the current cycle
  float delay = 0;
  float duration = 0;
  float speed = 0;
  std::array<float, 4> from{};
  std::array<float, 4> to{};
  TweenKind kind = TweenKind::Move;
  TweenSpace space = TweenSpace::Local;
  Ease ease = Ease::Linear;
  LoopType loop = LoopType::None;
  bool bySpeed = false;
  bool running = false;  // the delay is over and the start values are taken

  static Tween Of(const TweenRequest& request, std::uint64_t serial);

  bool DelayOver() const { return elapsed >= delay; }
  // Takes the start values from the object, keeps the time past the delay and fixes the duration.
  void Begin();
  // Writes this frame's value; true when a non-looping motion has landed on its target.
  // The per-frame path is written here, inline, because it runs for every motion every frame.
  bool Apply() {
    if (loop == LoopType::None && elapsed >= duration) {
      // Exactly on the target, whatever the curve or the float sum would give.
      Write(to);
      return true;
    }
    const float p = EaseProgress(ease, CurvePosition());
    std::array<float, 4> value;
    for (size_t i = 0; i < value.size(); ++i) value[i] = from[i] + (to[i] - from[i]) * p;
    Write(value);
    return false;
  }
  // The colour this motion writes, looked up when first needed; null when the object has none.
  Color* ColorTarget() {
    if (!color) color = MaterialColorOf(*object);
    return color;
  }

 private:
  static Color* MaterialColorOf(GameObject& object);
  static void WriteWorldPosition(GameObject& object, float x, float y);
  static void WriteWorldAngle(GameObject& object, float degrees);

  std::array<float, 4> Read();

  // Where on the curve (0 to 1) this frame lies; loops fold their time back into one cycle, and a
  // ping-pong runs its second half backwards. The common path does not branch on the loop type,
  // which varies from motion to motion.
  float CurvePosition() {
    if (!(duration > 0)) return 1;  // a motion with nothing to cover sits on its target
    const float period = loop == LoopType::PingPong ? 2 * duration : duration;
    if (loop != LoopType::None && elapsed >= period) elapsed = std::fmod(elapsed, period);
    const float s = elapsed / duration;
    return std::min(s, 2 - s);
  }

  void Write(const std::array<float, 4>& v);
};

inline void Tween::Write(const std::array<float, 4>& v) {
  Transform& t = object->transform;
  switch (kind) {
    case TweenKind::Move:
      if (space == TweenSpace::World) return WriteWorldPosition(*object, v[0], v[1]);
      t.localPosition.x = v[0];
      t.localPosition.y = v[1];
      return;
    case TweenKind::Scale:
      t.localScale.x = v[0];
      t.localScale.y = v[1];
      return;
    case TweenKind::Rotate:
      if (space == TweenSpace::World) return WriteWorldAngle(*object, v[0]);
      t.localEulerAngles.z = v[0];
      return;
    case TweenKind::Fade:
      if (ColorTarget()) color->a = v[0];
      return;
    case TweenKind::Color:
      if (ColorTarget()) *color = {v[0], v[1], v[2], v[3]};
      return;
  }
}

// Fade and colour write the same colour, so one replaces the other.
bool SameKind(TweenKind a, TweenKind b);

}  // namespace engine
