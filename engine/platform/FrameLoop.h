#pragma once
#include <functional>

namespace engine {

// How a window's frames follow one another. On the desktop the program owns its loop and waits
// between frames (for the display's pace, for events while held); in a browser page the browser
// calls each frame at its animation frame, and a frame must never wait or the page stops.
namespace frame_loop {

// Calls `frame` until it returns false. In a page this hands the frames to the browser and does
// not return, and the stack it was called from is reused: whatever the frames touch must be on the
// heap (the window's game and session are).
void Run(const std::function<bool()>& frame);
// Whether a frame may wait (sleep, block on events) before it returns.
bool FramesMayWait();

}  // namespace frame_loop
}  // namespace engine
