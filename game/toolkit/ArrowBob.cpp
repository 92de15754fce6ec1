/*
 * Starts an endless there-and-back move in world space, half a second each way; the three effects
 * share it and differ in the offset they pass.
 */
#include "game/toolkit/ArrowBob.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenEngine.h"

namespace game {

namespace {
void Bob(engine::GameObject& object, engine::Vec2 by) {
  // Read once, so the far end of the bob is fixed from here on.
  const engine::Vec3 from = object.transform.Position();
  engine::Tweens().Start(engine::TweenRequest::MoveTo(object, {from.x + by.x, from.y + by.y})
                             .World()
                             .Time(0.5f)
                             .Ease(engine::Ease::OutSine)
                             .Loop(engine::LoopType::PingPong));
}
}  // namespace

void DownArrowEffect::Start() {
  Bob(gameObject(), {0, -0.2f});
}

void LeftArrowEffect::Start() {
  Bob(gameObject(), {0.2f, 0});
}

// Along the way the arrow points, however it is turned.
void CanvasArrowEffect::Start() {
  constexpr float kStep = 24;
  const float turn = gameObject().transform.localEulerAngles.z * std::numbers::pi_v<float> / 180;
  // An unturned arrow steps (0, -24), straight down; turned by 90 degrees it steps (24, 0), to the
  // right.
  Bob(gameObject(), {kStep * std::sin(turn), -kStep * std::cos(turn)});
}

}  // namespace game
