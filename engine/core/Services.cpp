#include "engine/core/Services.h"

namespace engine {

namespace {
Services current;
}

Services& CurrentServices() { return current; }

ServicesScope::ServicesScope(const Services& services) : previous_(current) { current = services; }

ServicesScope::~ServicesScope() { current = previous_; }

}  // namespace engine
