#pragma once
#include <array>
#include <cstdint>

#include "engine/tween/TweenRequest.h"

namespace engine {

struct Color;

// One motion as the tween engine stores it: plain data in one contiguous array, so that a frame
// is a single pass over it. The engine does the bookkeeping; this is the arithmetic of one motion.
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
  bool Apply();
  // The colour this motion writes, looked up when first needed; null when the object has none.
  Color* ColorTarget();

 private:
  std::array<float, 4> Read();
  void Write(const std::array<float, 4>& value);
  float CurvePosition();
};

// Fade and colour write the same colour, so one replaces the other.
bool SameKind(TweenKind a, TweenKind b);

}  // namespace engine
