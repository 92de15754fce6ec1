#include "engine/app/WindowRenderer.h"

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// On Linux graphics hardware is reached through a device node; without one, OpenGL can only be a
// software rasteriser, and merely asking it its name would load it (some 60 MB).
bool WithoutGraphicsDevice() {
#ifdef __linux__
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidia0", error)) return false;
  return std::filesystem::directory_iterator("/dev/dri", error) == std::filesystem::directory_iterator();
#else
  return false;
#endif
}

// The OpenGL renderer string of an SDL renderer that draws through OpenGL; empty otherwise.
std::string GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// The driver's renderer with vsync, unless it turns out to draw on the CPU.
SDL_Renderer* CreateHardwareRenderer(SDL_Window* window, bool anyDriver) {
  if (!anyDriver && WithoutGraphicsDevice()) {
    Log::Info("Drawing with SDL's software renderer: there is no graphics device");
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer || anyDriver) return renderer;
  if (std::string gl = GlRendererOf(renderer); IsSoftwareRasteriser(gl)) {
    Log::Info("Drawing with SDL's software renderer: OpenGL here is " + gl + ", which runs on the CPU too");
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  return renderer;
}
}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
    if (glRenderer.find(cpu) != std::string_view::npos) return true;
  return false;
}

bool KeepsItsPixels(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (SDL_Renderer* renderer = CreateHardwareRenderer(window, asked && *asked)) return renderer;
  // The window's own pixels, shown by the windowing system: no OpenGL behind them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace engine
