/*
 * Turns the local position, angle and scale of an object into world values and back by walking up
 * the parent chain. Nothing is cached: each call recurses to the root, so a changed parent shows
 * at once and deep chains cost more. Only x and y go through the matrix; z values and angles
 * simply add up, and scales multiply per axis.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

// The right-hand matrix applies first, hence parent * local. A parent at (10, 0) with scale 2
// takes the child point (1, 2) to (12, 4).
Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  // A zero scale on either axis makes the determinant zero, and the divisions below would not be
  // finite.
  if (det == 0) return {0, 0, 0, 0, -tx, -ty};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

const Transform* Transform::ParentTransform() const {
  return owner_.Parent() ? &owner_.Parent()->transform : nullptr;
}

Affine2 Transform::LocalMatrix() const {
  float angle = localEulerAngles.z * kDegToRad;
  float cs = std::cos(angle), sn = std::sin(angle);
  // Scales first, then turns, then moves: with 90 degrees and scale (2, 1), the point (1, 0) lands
  // about (0, 2) from the position.
  return {cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y,
          localPosition.x, localPosition.y};
}

Affine2 Transform::LocalToWorld() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec2 Transform::WorldToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

Vec3 Transform::Position() const {
  const Transform* parent = ParentTransform();
  if (!parent) return localPosition;
  Vec2 p = parent->LocalToWorld().Apply(localPosition.xy());
  return {p.x, p.y, parent->Position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* parent = ParentTransform();
  if (!parent) {
    localPosition = world;
    return;
  }
  Vec2 p = parent->LocalToWorld().Inverse().Apply(world.xy());
  // Undoes the sum in Position: world z 5 under a parent at z 3 is stored as 2, whatever the
  // parent's scale.
  localPosition = {p.x, p.y, world.z - parent->Position().z};
}

Vec3 Transform::EulerAngles() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->EulerAngles() + localEulerAngles : localEulerAngles;
}

void Transform::SetEulerAngles(Vec3 world) {
  const Transform* parent = ParentTransform();
  localEulerAngles = parent ? world - parent->EulerAngles() : world;
}

Vec3 Transform::LossyScale() const {
  const Transform* parent = ParentTransform();
  if (!parent) return localScale;
  Vec3 p = parent->LossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

}  // namespace engine
