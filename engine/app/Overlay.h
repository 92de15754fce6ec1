#pragma once

namespace engine {

class DrawContext;
class Input;
struct CameraView;

// Something drawn over the game that may hold it still while it shows (a full-screen
// advertisement): while it holds the game, the game's clock, routines and tweens do not advance
// and the pointer goes to the overlay only.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual bool HoldsGame() const = 0;
  // Every frame, with the real length of the frame.
  virtual void Tick(float realStep, const Input& input, const CameraView& view) = 0;
  virtual void Draw(DrawContext& context) const = 0;
};

}  // namespace engine
