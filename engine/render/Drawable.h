#pragma once

namespace engine {

class DrawContext;

// Something the camera draws in the world, ordered by sorting order, then by hierarchy order.
// A mixin beside the component base rather than a component itself, so that a behaviour (a
// particle system) can be drawn too; the renderer finds it through Component::AsWorldDrawable.
class WorldDrawable {
 public:
  virtual int SortingOrder() const = 0;
  virtual bool IsVisible() const = 0;
  virtual void Draw(DrawContext& context) const = 0;

 protected:
  WorldDrawable() = default;
  WorldDrawable(const WorldDrawable&) = default;
  WorldDrawable& operator=(const WorldDrawable&) = default;
  ~WorldDrawable() = default;
};

}  // namespace engine
