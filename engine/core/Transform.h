#pragma once
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

class GameObject;

// 2D affine placement of an object: x and y turn with the z angle and scale; z only stacks.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
  float tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 Inverse() const;
};

// Position, rotation (Euler angles in degrees) and scale of one object relative to its parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale{1, 1, 1};

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 world);
  // The product of the scales up the chain, as a drawn size needs it.
  Vec3 LossyScale() const;
  Affine2 LocalToWorld() const;
  Vec2 WorldToLocal(Vec2 world) const;

 private:
  Affine2 LocalMatrix() const;
  const Transform* ParentTransform() const;

  GameObject& owner_;
};

}  // namespace engine
