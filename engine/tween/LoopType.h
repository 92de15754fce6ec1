#pragma once

namespace engine {

// The int values are stored in scene files and passed by game code: never reorder.
enum class LoopType : int {
  None = 0,      // runs once, lands on its target and calls its completion
  Loop = 1,      // restarts from its start value each cycle
  PingPong = 2,  // runs back to its start value and forth again
};

}  // namespace engine
