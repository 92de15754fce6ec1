#include "engine/core/Services.h"

namespace engine {

namespace {
Services current;
}

Services& CurrentServices() { return current; }

ServicesScope::ServicesScope(const Services& services) : previous_(current), installedClock_(services.clock) {
  current = services;
}

ServicesScope::~ServicesScope() {
  // A newer run installed over this one keeps its services when this one ends first.
  if (current.clock == installedClock_) current = previous_;
}

}  // namespace engine
