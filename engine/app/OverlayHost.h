#pragma once
#include <vector>

namespace engine {

class DrawContext;
class Input;
class Overlay;
struct CameraView;

// The overlays of a run, drawn over the game in the order they were added.
class OverlayHost {
 public:
  void Add(Overlay& overlay) { overlays_.push_back(&overlay); }
  void Remove(Overlay& overlay) { std::erase(overlays_, &overlay); }
  bool HoldsGame() const;
  void Tick(float realStep, const Input& input, const CameraView& view);
  void Draw(DrawContext& context) const;

 private:
  std::vector<Overlay*> overlays_;
};

OverlayHost& GameOverlays();

}  // namespace engine
