/*
 * Runs frames back to back on the caller's stack until one returns false.
 */
#include "engine/platform/FrameLoop.h"

namespace engine::frame_loop {

void Run(const std::function<bool()>& frame) {
  while (frame()) {
  }
}

bool FramesMayWait() {
  return true;
}

}  // namespace engine::frame_loop
