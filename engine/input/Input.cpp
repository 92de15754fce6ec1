/*
 * Collects pointer and key events into per-frame edges and lasting held states. Edges and typed
 * characters last until the next BeginFrame, so it must run before the new frame's events are fed
 * in.
 */
#include "engine/input/Input.h"

#include "engine/core/Services.h"
#include "engine/render/Renderer.h"

namespace engine {

void Input::BeginFrame() {
  pressedThisFrame_ = false;
  pressTaken_ = false;
  releasedThisFrame_ = false;
  typed_.clear();
  for (KeyState& k : keys_) {
    if (k.releaseAfterFrame) k.held = false, k.releaseAfterFrame = false;
    k.pressedThisFrame = false;
  }
}

void Input::PointerDown(Vec2 pixel) {
  pixel_ = pixel;
  held_ = true;
  pressedThisFrame_ = true;
}

void Input::PointerMove(Vec2 pixel) {
  pixel_ = pixel;
}

void Input::PointerUp(Vec2 pixel) {
  pixel_ = pixel;
  if (!held_) return;
  held_ = false;
  releasedThisFrame_ = true;
}

void Input::KeyDown(Key key) {
  KeyState& k = State(key);
  // A repeated down event for a key already held makes no new press.
  if (!k.held) k.pressedThisFrame = true;
  k.held = true;
}

void Input::KeyUp(Key key) {
  KeyState& k = State(key);
  // When down and up arrive in one frame, held stays true for that frame and the next BeginFrame
  // drops it.
  if (k.pressedThisFrame)
    k.releaseAfterFrame = true;
  else
    k.held = false;
  k.ignored = false;
}

void Input::CharacterTyped(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const bool typable = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == ' ';
  if (typable) typed_.push_back(c);
}

void Input::ForgetHeldKeys() {
  for (KeyState& k : keys_)
    if (k.held) k.ignored = true;
}

Vec2 Input::PointerWorld() const {
  // Without a renderer the pixel position itself serves as the world position.
  Renderer* renderer = CurrentRenderer();
  return renderer ? renderer->ScreenToWorld(pixel_) : pixel_;
}

Input& GameInput() {
  return *CurrentServices().input;
}

}  // namespace engine
