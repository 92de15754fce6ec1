#pragma once
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"

namespace engine {

enum class Key { Back, Screenshot, Backspace, Enter };

// One primary pointer (the mouse, or the first finger) and the keys the game uses, as seen in the
// current frame. The backend feeds events before the frame; the frame reads edges and states.
class Input {
 public:
  void BeginFrame();
  void PointerDown(Vec2 pixel);
  void PointerMove(Vec2 pixel);
  void PointerUp(Vec2 pixel);
  void KeyDown(Key key);
  void KeyUp(Key key);
  // A character from a physical keyboard. Letters are kept as capitals, digits, '/' and the space
  // as they are; anything else is not something the game's on-screen keys can type.
  void CharacterTyped(char c);
  // Keys held across a scene change stay ignored until they are let go.
  void ForgetHeldKeys();

  bool PointerPressedThisFrame() const { return pressedThisFrame_; }
  // This frame's press, unless something above the world took it (an overlay that held the game,
  // the user interface): what the world's own hit tests may answer.
  bool PointerPressedOnWorld() const { return pressedThisFrame_ && !pressTaken_; }
  void TakePointerPress() { pressTaken_ = pressedThisFrame_; }
  bool PointerReleasedThisFrame() const { return releasedThisFrame_; }
  bool PointerHeld() const { return held_; }
  Vec2 PointerPixel() const { return pixel_; }
  // The pointer in world units of the main camera, depth 0.
  Vec2 PointerWorld() const;

  bool KeyPressedThisFrame(Key key) const { return State(key).pressedThisFrame && !State(key).ignored; }
  bool KeyHeld(Key key) const { return State(key).held && !State(key).ignored; }
  // The characters typed this frame, in order.
  std::string_view TypedThisFrame() const { return typed_; }

  bool multiTouchEnabled = true;

 private:
  struct KeyState {
    bool held = false;
    bool pressedThisFrame = false;
    bool ignored = false;
    bool releaseAfterFrame = false;  // a tap shorter than a frame still counts as held once
  };
  const KeyState& State(Key key) const { return keys_[static_cast<int>(key)]; }
  KeyState& State(Key key) { return keys_[static_cast<int>(key)]; }

  Vec2 pixel_;
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool pressTaken_ = false;
  bool releasedThisFrame_ = false;
  KeyState keys_[4];
  std::string typed_;
};

Input& GameInput();

}  // namespace engine
