/*
 * Holds the process's single set of game hooks, created on first use.
 */
#include "engine/app/GameHooks.h"

namespace engine {

GameHooks& Hooks() {
  static GameHooks hooks;
  return hooks;
}

}  // namespace engine
