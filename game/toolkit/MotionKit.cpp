/*
 * Turns each motion call into one tween request. A method finds its object by name, builds the
 * request with the property, space and timing it stands for, and passes it to Send, which adds the
 * easing and the callback and starts it. The immediate setters skip that path and write to the
 * transform or sprite directly. A failed lookup starts nothing, so its callback never comes, and a
 * sequence chained through callbacks stops there.
 */
#include "game/toolkit/MotionKit.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenEngine.h"
#include "game/toolkit/SpriteTint.h"

namespace game {

namespace {

using engine::TweenRequest;

// An object that is switched off is not found, so activate it before asking for its motion.
engine::GameObject* FindActive(const std::string& name) {
  return engine::Scenes().ActiveScene().Find(name);
}

// Null covers both a missing object and one without a sprite, so the setters need a single test.
engine::SpriteRenderer* SpriteOf(const std::string& name) {
  engine::GameObject* object = FindActive(name);
  return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Comparing instead of casting keeps an unknown code such as 7 from becoming an invalid enum
// value; it runs once.
engine::LoopType LoopOf(int code) {
  if (code == static_cast<int>(engine::LoopType::Loop)) return engine::LoopType::Loop;
  if (code == static_cast<int>(engine::LoopType::PingPong)) return engine::LoopType::PingPong;
  return engine::LoopType::None;
}

// A callback needs both a name and a target; with only one of them the motion still runs but
// reports to nobody. An easing code outside the table falls back to linear.
void Send(TweenRequest request, int ease, const std::string& callback, engine::GameObject* target) {
  request.Ease(engine::EaseFromCode(ease).value_or(engine::Ease::Linear));
  if (!callback.empty() && target) request.OnComplete(callback, *target);
  engine::Tweens().Start(std::move(request));
}

}  // namespace

// The target is in the parent's space, unlike in MovesSpeed and MovesLoop. Under an unrotated,
// unscaled parent at (2, 0), a move to (1, 0) ends at world (3, 0) here but at world (1, 0) with
// those two.
void MotionKit::Moves(const std::string& name, float PosX, float PosY, float time, float delay, int ease,
                      const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(name))
    Send(TweenRequest::MoveTo(*o, {PosX, PosY}).Local().Time(time).Delay(delay), ease, callback, target);
}

// The duration follows from the distance: 6 units at speed 3 take 2 seconds, and a nearer start
// arrives sooner. Use Moves where several motions must end together.
void MotionKit::MovesSpeed(const std::string& name, float PosX, float PosY, float speed, float delay, int ease,
                           const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(name))
    Send(TweenRequest::MoveTo(*o, {PosX, PosY}).World().Speed(speed).Delay(delay), ease, callback, target);
}

void MotionKit::MovesLoop(const std::string& name, float PosX, float PosY, float time, float delay, int ease, int loop,
                          const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(name))
    Send(TweenRequest::MoveTo(*o, {PosX, PosY}).World().Time(time).Delay(delay).Loop(LoopOf(loop)), ease, callback,
         target);
}

// This one turns to a world angle, while the two variants below use the local angle, so they
// differ under a rotated parent.
void MotionKit::Rotations(const std::string& name, float RotationZ, float time, float delay, int ease,
                          const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(name))
    Send(TweenRequest::RotateTo(*o, RotationZ).World().Time(time).Delay(delay), ease, callback, target);
}

void MotionKit::RotationsSpeed(const std::string& name, float RotationZ, float speed, float delay, int ease,
                               const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(name))
    Send(TweenRequest::RotateTo(*o, RotationZ).Local().Speed(speed).Delay(delay), ease, callback, target);
}

// The argument before the delay is a speed here, but a time in MovesLoop and ScalesLoop.
void MotionKit::RotationsLoop(const std::string& name, float RotationZ, float speed, float delay, int ease, int loop,
                              const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(name))
    Send(TweenRequest::RotateTo(*o, RotationZ).Local().Speed(speed).Delay(delay).Loop(LoopOf(loop)), ease, callback,
         target);
}

void MotionKit::Scales(const std::string& name, float PosX, float PosY, float time, float delay, int ease,
                       const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(name))
    Send(TweenRequest::ScaleTo(*o, {PosX, PosY}).Time(time).Delay(delay), ease, callback, target);
}

void MotionKit::ScalesSpeed(const std::string& name, float PosX, float PosY, float speed, float delay, int ease,
                            const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(name))
    Send(TweenRequest::ScaleTo(*o, {PosX, PosY}).Speed(speed).Delay(delay), ease, callback, target);
}

void MotionKit::ScalesLoop(const std::string& name, float PosX, float PosY, float time, float delay, int ease, int loop,
                           const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(name))
    Send(TweenRequest::ScaleTo(*o, {PosX, PosY}).Time(time).Delay(delay).Loop(LoopOf(loop)), ease, callback, target);
}

// Fades the material colour, whereas Clr sets the sprite tint, so a sprite hidden with Clr at 0 is
// not brought back by fading it to 1.
void MotionKit::FadeSlow(const std::string& Name, float Alpha, float time, float delay, int ease,
                         const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(Name))
    Send(TweenRequest::FadeTo(*o, Alpha).Time(time).Delay(delay), ease, callback, target);
}

void MotionKit::ClrSlow(const std::string& Name, float r, float g, float b, float a, float time, float delay, int ease,
                        const std::string& callback, engine::GameObject* target) const {
  if (engine::GameObject* o = FindActive(Name))
    Send(TweenRequest::ColorTo(*o, {r, g, b, a}).Time(time).Delay(delay), ease, callback, target);
}

// Takes effect at once and also sets the local z to 0, dropping any depth the object had. It does
// not stop a running tween, which may move the object on.
void MotionKit::LocalPosition(const std::string& Name, float XPos, float YPos) const {
  if (engine::GameObject* o = FindActive(Name)) o->transform.localPosition = {XPos, YPos, 0};
}

void MotionKit::LocalScale(const std::string& Name, float XScale, float YScale) const {
  if (engine::GameObject* o = FindActive(Name)) o->transform.localScale = {XScale, YScale, 0};
}

void MotionKit::LocalRotation(const std::string& Name, float XRot, float YRot, float ZRot) const {
  if (engine::GameObject* o = FindActive(Name)) o->transform.localEulerAngles = {XRot, YRot, ZRot};
}

void MotionKit::EulerAngleRotation(const std::string& Name, float XRot, float YRot, float ZRot) const {
  if (engine::GameObject* o = FindActive(Name)) o->transform.SetEulerAngles({XRot, YRot, ZRot});
}

void MotionKit::Clr(const std::string& Name, float Oppacity) const {
  if (engine::GameObject* o = FindActive(Name)) TintSprite(*o, Oppacity);
}

void MotionKit::ClrRendrer(const std::string& Name, float Oppacity) const {
  Clr(Name, Oppacity);
}

// Red, green and blue go back to 1 as well, so a colour set through ClrSlow is lost, not just its
// alpha.
void MotionKit::ClrRendrerMaterial(const std::string& Name, float Oppacity) const {
  if (engine::SpriteRenderer* sprite = SpriteOf(Name)) sprite->materialColor = {1, 1, 1, Oppacity};
}

// Opacity is divided too: 255 is opaque and 128 about half, while 1, which is opaque in Clr, gives
// roughly 0.004 here and all but hides the sprite.
void MotionKit::ClrIngredients(const std::string& Name, float Clr1, float Clr2, float Clr3, float Oppacity) const {
  if (engine::SpriteRenderer* sprite = SpriteOf(Name))
    sprite->tint = {Clr1 / 255.0f, Clr2 / 255.0f, Clr3 / 255.0f, Oppacity / 255.0f};
}

void MotionKit::SortingOrders(const std::string& Name, int OrderLayer) const {
  if (engine::SpriteRenderer* sprite = SpriteOf(Name)) sprite->sortingOrder = OrderLayer;
}

}  // namespace game
