#include "game/toolkit/ScrollScript.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"

namespace game {

void ScrollScript::Update() {
  const float dt = engine::GameClock().DeltaTime();
  const engine::Vec2 step{speed.x * direction.x * dt, speed.y * direction.y * dt};
  // Its own axes turn with the object but do not stretch with its scale.
  engine::Transform& transform = gameObject().transform;
  const float angle = transform.EulerAngles().z * std::numbers::pi_v<float> / 180;
  const float c = std::cos(angle), s = std::sin(angle);
  transform.SetPosition(transform.Position() + engine::Vec3{c * step.x - s * step.y, s * step.x + c * step.y, 0});
}

}  // namespace game
