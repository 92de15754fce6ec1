/*
 * Accepts the game and drops it, and always reports that nothing drives it.
 */
#include "engine/app/PageAutomation.h"

namespace engine::page_automation {

void Offer(Runtime&) {}
void Withdraw() {}
bool Driving() {
  return false;
}

}  // namespace engine::page_automation
