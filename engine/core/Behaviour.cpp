/*
 * Turns a behaviour's requests into work for others: a change of the enabled flag goes to its
 * scene, routines and delayed calls go to the current services, and calls by name go through the
 * class's method table.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Until the component is added to an object there is no owner, so only the flag changes.
  if (Owner() && Owner()->GetScene()) Owner()->GetScene()->RefreshLife(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && gameObject().ActiveInHierarchy();
}

bool Behaviour::CallMethod(std::string_view name, const CallArg& arg) {
  const MethodTableBase* table = Methods();
  // A refusal by TakesNamedCall gives false before the table is searched, even for a listed name.
  return table && TakesNamedCall(name) && table->Call(*this, name, arg);
}

void Behaviour::StartRoutine(Routine routine) {
  // An inactive object's routines are ended as it goes inactive; one started there would never be.
  if (IsDestroyed() || !gameObject().ActiveInHierarchy()) return;
  CurrentServices().routines->Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
  CurrentServices().routines->StopAll(*this);
}

void Behaviour::Invoke(std::string method, float delay) {
  CurrentServices().delayedCalls->Schedule(*this, std::move(method), delay, GameClock());
}

void Behaviour::CancelInvoke() {
  CurrentServices().delayedCalls->Cancel(*this);
}

}  // namespace engine
