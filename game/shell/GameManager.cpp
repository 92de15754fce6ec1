/*
 * Builds the process-wide GameManager on the first Instance call.
 */
#include "game/shell/GameManager.h"

namespace game {

GameManager& GameManager::Instance() {
  // The private constructor rules out std::make_unique, hence the plain new.
  if (!instance_) instance_.reset(new GameManager());
  return *instance_;
}

}  // namespace game
