#pragma once
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// The renderer a window draws with: the graphics driver's, with vsync. Where that driver is a
// software rasteriser (a machine without graphics hardware), SDL's own software renderer draws the
// same flat pictures for a fraction of the CPU and memory, so the window takes that instead. A
// renderer named in SDL_RENDER_DRIVER is taken as asked. Null if none can be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

// Whether what a renderer drew stays in the window between frames (SDL's software renderer draws
// into the window's own pixels), so a frame need only draw again what changed.
bool KeepsItsPixels(SDL_Renderer* renderer);

// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(std::string_view glRenderer);

}  // namespace engine
