#include "engine/platform/FrameLoop.h"

#include <emscripten.h>

namespace engine::frame_loop {

namespace {
void CallFrame(void* frame) {
  if (!(*static_cast<const std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}
}  // namespace

// At the browser's animation frame (fps 0). Starting it leaves the caller's stack behind (emscripten
// unwinds it by an exception of its own, which runs no destructors but frees the stack for the frames
// to come), so what the frames use must live on the heap: the frame itself is kept here.
void Run(const std::function<bool()>& frame) {
  static std::function<bool()> kept;
  kept = frame;
  emscripten_set_main_loop_arg(CallFrame, &kept, 0, true);
}

bool FramesMayWait() {
  return false;
}

}  // namespace engine::frame_loop
