#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class GameObject;

// What a tween drives. Fade and Color both write the material colour (Fade only its alpha).
enum class TweenKind : std::uint8_t { Move, Scale, Rotate, Fade, Color };
inline constexpr size_t kTweenKindCount = 5;
static_assert(static_cast<size_t>(TweenKind::Color) + 1 == kTweenKindCount);

// Whether a move or rotate target is in the parent's space or in the world.
enum class TweenSpace : std::uint8_t { Local, World };

// One motion towards an absolute target, read at the call site as a sentence:
//   Tweens().Start(TweenRequest::MoveTo(title, {-1.42f, 1.2f}).Time(1).Delay(0.5f)
//                      .Ease(Ease::OutElastic).OnComplete("RateBtnM", controller));
// Unless told otherwise a request runs once, in local space, over 1 s, with no delay, linearly.
// Members spell the type as engine::Ease because the builder's Ease() hides it inside the class.
struct TweenRequest {
  GameObject* object = nullptr;
  TweenKind kind = TweenKind::Move;
  // Move and Scale: x, y; Rotate: the z angle in degrees; Fade: alpha; Color: r, g, b, a.
  std::array<float, 4> target{};
  TweenSpace space = TweenSpace::Local;
  float duration = 1;
  // With bySpeed the duration is the distance from the start value divided by the speed
  // (a speed of 0 never arrives).
  bool bySpeed = false;
  float speed = 0;
  float delay = 0;
  engine::Ease ease = engine::Ease::Linear;
  LoopType loop = LoopType::None;
  std::string completion;  // a method name on the behaviours of completionTarget; empty: none
  GameObject* completionTarget = nullptr;

  static TweenRequest MoveTo(GameObject& object, Vec2 to) { return Of(object, TweenKind::Move, {to.x, to.y}); }
  static TweenRequest ScaleTo(GameObject& object, Vec2 to) { return Of(object, TweenKind::Scale, {to.x, to.y}); }
  static TweenRequest RotateTo(GameObject& object, float degrees) { return Of(object, TweenKind::Rotate, {degrees}); }
  static TweenRequest FadeTo(GameObject& object, float alpha) { return Of(object, TweenKind::Fade, {alpha}); }
  static TweenRequest ColorTo(GameObject& object, engine::Color to) {
    return Of(object, TweenKind::Color, {to.r, to.g, to.b, to.a});
  }

  TweenRequest& Local() { return SetSpace(TweenSpace::Local); }
  TweenRequest& World() { return SetSpace(TweenSpace::World); }
  TweenRequest& Time(float seconds) {
    duration = seconds;
    bySpeed = false;
    return *this;
  }
  // Units per second for moves and scales, degrees per second for rotations, colour channels
  // (alpha, or the r, g, b, a distance) per second for fades and colours.
  TweenRequest& Speed(float perSecond) {
    speed = perSecond;
    bySpeed = true;
    return *this;
  }
  TweenRequest& Delay(float seconds) {
    delay = seconds;
    return *this;
  }
  TweenRequest& Ease(engine::Ease curve) {
    ease = curve;
    return *this;
  }
  TweenRequest& Loop(LoopType type) {
    loop = type;
    return *this;
  }
  TweenRequest& OnComplete(std::string method, GameObject& target) {
    completion = std::move(method);
    completionTarget = &target;
    return *this;
  }

 private:
  static TweenRequest Of(GameObject& o, TweenKind k, std::array<float, 4> to) {
    TweenRequest request;
    request.object = &o;
    request.kind = k;
    request.target = to;
    return request;
  }
  TweenRequest& SetSpace(TweenSpace s) {
    space = s;
    return *this;
  }
};

}  // namespace engine
