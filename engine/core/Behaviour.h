#pragma once
#include <string>
#include <string_view>

#include "engine/core/CallArg.h"
#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Vec2.h"
#include "engine/time/Routine.h"

namespace engine {

struct PointerEvent {
  Vec2 world;   // the pointer in world units of the main camera, depth 0
  Vec2 screen;  // window pixels
};

// A component with a life: the engine calls it when it wakes, starts, every frame, on pointer
// events over its object, on trigger contacts, and by name through its method table.
class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  Behaviour* AsBehaviour() final { return this; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Pointer events reach the behaviours of the object whose hit area was pressed.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Another object's box area began to overlap this object's box area.
  virtual void OnTriggerEnter(GameObject& /*other*/) {}

  // The class's named operations; nullptr when it has none.
  virtual const MethodTableBase* Methods() const { return nullptr; }
  // Calls the named operation; an unknown name, or one the behaviour refuses now, is ignored and
  // gives false.
  bool CallMethod(std::string_view name, const CallArg& arg = {});
  // Whether the named operation may be called now: a behaviour whose part is over refuses the calls
  // that would carry it on (tween completions, delayed calls, button presses by name).
  virtual bool TakesNamedCall(std::string_view /*name*/) const { return true; }

  void StartRoutine(Routine routine);
  void StopAllRoutines();
  // Calls the named operation of this behaviour after `delay` seconds of game time.
  void Invoke(std::string method, float delay);
  void CancelInvoke();

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

 private:
  friend class GameObject;
  friend class Scene;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
};

}  // namespace engine
