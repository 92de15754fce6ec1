#pragma once

namespace engine {

class DrawContext;
class Scene;

// Draws every active canvas of the scene over the world, lowest sorting order first.
void DrawCanvases(Scene& scene, DrawContext& context);

}  // namespace engine
