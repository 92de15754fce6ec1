#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/CameraZoom.h"

namespace engine {

// An orthographic camera looking down the z axis at its object's x and y.
class Camera : public ComponentOf<Camera> {
 public:
  static constexpr std::string_view kTypeName = "Camera";

  float orthographicSize = 5;  // half the visible height in world units
  float aspect = 1.5f;         // width over height; the window is letterboxed to it
  Color background{0.96f, 0.93f, 0.86f, 1};
  CameraZoom zoom;  // how the world is drawn while the size changes

  CameraView ViewFor(int outputWidth, int outputHeight) const;

  // The active camera on "Main Camera", else the first active camera; null when the scene has none.
  static Camera* Main();
};

}  // namespace engine
