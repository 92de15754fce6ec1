#include "engine/app/WindowRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Renderer strings as drivers report them: the CPU ones would cost several cores and a hundred
// megabytes to draw what SDL's software renderer draws with a fraction of one core.
TEST(WindowRendererTest, TellsSoftwareRasterisersFromGraphicsHardware) {
  const struct {
    const char* glRenderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 Software Rasterizer", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"Mali-G78", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

// Where no OpenGL can be had at all the window still gets a renderer it can draw and present with.
TEST(WindowRendererTest, AWindowWithoutOpenGlDrawsInSoftware) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 300, 200, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = CreateWindowRenderer(window);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
  EXPECT_EQ(std::string(info.name), "software");
  EXPECT_EQ(SDL_RenderClear(renderer), 0);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
