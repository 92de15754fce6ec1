#include "engine/platform/FrameLoop.h"

#include <emscripten.h>

namespace engine::frame_loop {

namespace {
void CallFrame(void* frame) {
  if (!(*static_cast<const std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}
}  // namespace

// At the browser's animation frame (fps 0). Simulating the endless loop keeps the caller's stack,
// and with it the window and the game, in place while the browser calls the frames.
void Run(const std::function<bool()>& frame) {
  emscripten_set_main_loop_arg(CallFrame, const_cast<std::function<bool()>*>(&frame), 0, true);
}

bool FramesMayWait() { return false; }

}  // namespace engine::frame_loop
