#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// The one place that knows which component carries an object's material colour; a UI graphic's
// colour joins here.
Color* MaterialColorOf(GameObject& object) {
  auto* renderer = object.GetComponent<SpriteRenderer>();
  return renderer ? &renderer->materialColor : nullptr;
}

// World writes leave the local axes a motion does not drive exactly as they were, so a depth or a
// tilt never creeps through the parent's inverse.
void SetWorldXY(Transform& transform, float x, float y) {
  const float z = transform.localPosition.z;
  transform.SetPosition({x, y, 0});
  transform.localPosition.z = z;
}

void SetWorldAngleZ(Transform& transform, float degrees) {
  const Vec3 kept = transform.localEulerAngles;
  transform.SetEulerAngles({0, 0, degrees});
  transform.localEulerAngles.x = kept.x;
  transform.localEulerAngles.y = kept.y;
}

float Distance(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  float sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += (b[i] - a[i]) * (b[i] - a[i]);
  return std::sqrt(sum);
}

}  // namespace

bool SameKind(TweenKind a, TweenKind b) {
  const auto colour = [](TweenKind k) { return k == TweenKind::Fade ? TweenKind::Color : k; };
  return colour(a) == colour(b);
}

Tween Tween::Of(const TweenRequest& request, std::uint64_t serial) {
  Tween t;
  t.object = request.object;
  t.serial = serial;
  t.delay = request.delay;
  t.duration = request.duration;
  t.speed = request.speed;
  t.to = request.target;
  t.kind = request.kind;
  t.space = request.space;
  t.ease = request.ease;
  t.loop = request.loop;
  t.bySpeed = request.bySpeed;
  return t;
}

void Tween::Begin() {
  elapsed -= delay;
  from = Read();
  if (bySpeed) duration = Distance(from, to) / speed;
  running = true;
}

Color* Tween::ColorTarget() {
  if (!color) color = MaterialColorOf(*object);
  return color;
}

std::array<float, 4> Tween::Read() {
  const Transform& t = object->transform;
  switch (kind) {
    case TweenKind::Move: {
      const Vec3 p = space == TweenSpace::Local ? t.localPosition : t.Position();
      return {p.x, p.y};
    }
    case TweenKind::Scale: return {t.localScale.x, t.localScale.y};
    case TweenKind::Rotate: return {space == TweenSpace::Local ? t.localEulerAngles.z : t.EulerAngles().z};
    case TweenKind::Fade: return {ColorTarget() ? color->a : Color{}.a};
    case TweenKind::Color: {
      const Color c = ColorTarget() ? *color : Color{};
      return {c.r, c.g, c.b, c.a};
    }
  }
  return to;
}

void Tween::Write(const std::array<float, 4>& v) {
  Transform& t = object->transform;
  switch (kind) {
    case TweenKind::Move:
      if (space == TweenSpace::World) return SetWorldXY(t, v[0], v[1]);
      t.localPosition.x = v[0];
      t.localPosition.y = v[1];
      return;
    case TweenKind::Scale:
      t.localScale.x = v[0];
      t.localScale.y = v[1];
      return;
    case TweenKind::Rotate:
      if (space == TweenSpace::World) return SetWorldAngleZ(t, v[0]);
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

// Where on the curve (0 to 1) this frame lies; loops fold their time back into one cycle.
float Tween::CurvePosition() {
  if (!(duration > 0)) return 1;  // a motion with nothing to cover sits on its target
  const float period = loop == LoopType::PingPong ? 2 * duration : duration;
  if (loop != LoopType::None && elapsed >= period) elapsed = std::fmod(elapsed, period);
  const float s = elapsed / duration;
  return s <= 1 ? s : 2 - s;
}

bool Tween::Apply() {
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

}  // namespace engine
