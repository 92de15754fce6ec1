#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

float Distance(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  float sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += (b[i] - a[i]) * (b[i] - a[i]);
  return std::sqrt(sum);
}

}  // namespace

// The one place that knows which component carries an object's material colour; a UI graphic's
// colour joins here.
Color* Tween::MaterialColorOf(GameObject& object) {
  auto* renderer = object.GetComponent<SpriteRenderer>();
  return renderer ? &renderer->materialColor : nullptr;
}

// World writes leave the local axes a motion does not drive exactly as they were, so a depth or a
// tilt never creeps through the parent's inverse.
void Tween::WriteWorldPosition(GameObject& object, float x, float y) {
  Transform& transform = object.transform;
  const float z = transform.localPosition.z;
  transform.SetPosition({x, y, 0});
  transform.localPosition.z = z;
}

void Tween::WriteWorldAngle(GameObject& object, float degrees) {
  Transform& transform = object.transform;
  const Vec3 kept = transform.localEulerAngles;
  transform.SetEulerAngles({0, 0, degrees});
  transform.localEulerAngles.x = kept.x;
  transform.localEulerAngles.y = kept.y;
}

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

std::array<float, 4> Tween::Read() {
  const Transform& t = object->transform;
  switch (kind) {
    case TweenKind::Move: {
      const Vec3 p = space == TweenSpace::Local ? t.localPosition : t.Position();
      return {p.x, p.y};
    }
    case TweenKind::Scale:
      return {t.localScale.x, t.localScale.y};
    case TweenKind::Rotate:
      return {space == TweenSpace::Local ? t.localEulerAngles.z : t.EulerAngles().z};
    case TweenKind::Fade:
      return {ColorTarget() ? color->a : Color{}.a};
    case TweenKind::Color: {
      const Color c = ColorTarget() ? *color : Color{};
      return {c.r, c.g, c.b, c.a};
    }
  }
  return to;
}

}  // namespace engine
