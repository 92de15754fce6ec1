// Frame cost of a busy scene (300 sprites, 50 texts) drawn headless, against a plain SDL loop that
// copies the same textures 1:1 with the same renderer (and one that stretches them to their bounds);
// the same for 100 to 50,000 sprites of 5 and of 54 pixels, where small pictures show the engine's
// own cost per sprite, against that loop in hierarchy order and in the engine's drawing order (the
// same picture where sprites overlap); a window's frame of small sprites that changed nothing; the
// frame rate with drawing off; and the time from starting the executable to its first drawn frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {

using namespace engine;

// Laid out 20 to a row, 300 sprites fill 15 rows; a higher count adds rows upward.
constexpr int kSprites = 300;
constexpr int kTexts = 50;
const char* kPictures[] = {"Fixture/Star", "Fixture/Button", "Fixture/Panel"};

// Fills the harness's current scene with a camera, a grid of small sprites and a canvas of texts.
// All the benchmarks here call it, so their times compare only as long as this scene is the same
// for each.
void BuildBusyScene(Harness& h) {
  Scene& scene = h.GetScene();
  auto& camera = scene.AddRoot(std::make_unique<GameObject>("Main Camera"));
  camera.transform.localPosition = {0, 0, -10};
  camera.AddComponent<Camera>();
  for (int i = 0; i < kSprites; ++i) {
    auto& o = scene.AddRoot(std::make_unique<GameObject>("Sprite" + std::to_string(i)));
    // The remainder picks the column and the quotient the row. Sprite 47 is column 7 of row 2, at
    // x = -6.5 + 4.76 = -1.74 and y = -4.2 + 1.2 = -3.0; the last, 299, lands at (6.42, 4.2).
    o.transform.localPosition = {-6.5f + (i % 20) * 0.68f, -4.2f + (i / 20) * 0.6f, 0};
    o.transform.localScale = {0.3f, 0.3f, 1};
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = LoadSprite(kPictures[i % 3]);
    // Seven orders cycle against three pictures, so each order mixes all of them: order 0 holds
    // sprites 0, 7 and 14, which show pictures 0, 1 and 2.
    r.sortingOrder = i % 7;
  }
  auto& canvas = scene.AddRoot(std::make_unique<GameObject>("Canvas"));
  canvas.AddComponent<Canvas>();
  for (int i = 0; i < kTexts; ++i) {
    auto& t = canvas.AddChild(std::make_unique<GameObject>("Text" + std::to_string(i)));
    // Ten texts to a row, in canvas units: text 23 is column 3 of row 2, at (435, 380).
    t.transform.localPosition = {60.0f + (i % 10) * 125.0f, 60.0f + (i / 10) * 160.0f, 0};
    auto& rect = t.AddComponent<UiRect>();
    rect.anchor = {0, 0};
    rect.size = {120, 50};
    auto& text = t.AddComponent<Text>();
    text.text = "Level " + std::to_string(i + 1);
    text.fontSize = 28;
  }
}

// The same pictures at the same places, handed to SDL directly.
struct PlainDraw {
  SDL_Texture* texture;
  SDL_FRect dst;
};

// Each sprite's texture, over the pixels its bounds cover, in hierarchy order; with `bySortingOrder`
// in the order the engine draws them instead, which gives the same picture where sprites overlap.
std::vector<PlainDraw> SpriteDraws(Harness& h, bool bySortingOrder = false) {
  Renderer& renderer = *h.Game().GetRenderer();
  std::vector<std::pair<int, PlainDraw>> draws;
  CameraView view = renderer.MainView();
  h.GetScene().Walk([&](GameObject& o) {
    if (auto* r = o.GetComponent<SpriteRenderer>()) {
      Bounds b = r->WorldBounds();
      Vec2 lo = view.WorldToPixel({b.min.x, b.max.y}), hi = view.WorldToPixel({b.max.x, b.min.y});
      Vec2 size{hi.x - lo.x, hi.y - lo.y};
      draws.push_back({r->sortingOrder, {renderer.Textures().Get(*r->sprite, size), {lo.x, lo.y, size.x, size.y}}});
    }
    return true;
  });
  if (bySortingOrder)
    std::stable_sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<PlainDraw> plain;
  for (const auto& [order, draw] : draws) plain.push_back(draw);
  return plain;
}

// With `ownSize`, each texture at its own size (what a 1:1 copy costs), else stretched to its place.
void CopyPlainly(benchmark::State& state, SDL_Renderer* sdl, const std::vector<PlainDraw>& draws, bool ownSize) {
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const PlainDraw& d : draws) {
      SDL_SetTextureColorMod(d.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(d.texture, 255);
      SDL_FRect dst = d.dst;
      if (int w = 0, h = 0; ownSize && SDL_QueryTexture(d.texture, nullptr, nullptr, &w, &h) == 0) {
        dst.w = static_cast<float>(w);
        dst.h = static_cast<float>(h);
      }
      SDL_RenderCopyExF(sdl, d.texture, nullptr, &dst, 0, nullptr, SDL_FLIP_NONE);
    }
  }
}

void DrawPlainFrames(benchmark::State& state, bool ownSize) {
  Harness h;
  BuildBusyScene(h);
  h.Frames(2);  // every texture exists now, in the same renderer
  Renderer& renderer = *h.Game().GetRenderer();
  std::vector<PlainDraw> draws = SpriteDraws(h);
  std::vector<std::unique_ptr<OwnedTexture>> texts;
  for (int i = 0; i < kTexts; ++i) {
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(GameFont(28, true), ("Level " + std::to_string(i + 1)).c_str(), {255, 255, 255, 255});
    texts.push_back(std::make_unique<OwnedTexture>(SDL_CreateTextureFromSurface(renderer.Sdl(), s), s->w, s->h));
    draws.push_back(
        {texts.back()->texture, {60.0f + (i % 10) * 125.0f, 800.0f - (i / 10) * 160.0f, float(s->w), float(s->h)}});
    SDL_FreeSurface(s);
  }
  CopyPlainly(state, renderer.Sdl(), draws, ownSize);
}

// `count` sprites `pixels` big, in rows across the whole view.
void BuildSpriteField(Harness& h, int count, int pixels) {
  Scene& scene = h.GetScene();
  auto& camera = scene.AddRoot(std::make_unique<GameObject>("Main Camera"));
  camera.transform.localPosition = {0, 0, -10};
  camera.AddComponent<Camera>();
  const float perUnit = h.Game().GetRenderer()->MainView().PixelsPerUnit();
  const int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.5f)));
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    auto& o = scene.AddRoot(std::make_unique<GameObject>("Sprite"));
    o.transform.localPosition = {-7.2f + 14.4f * (i % columns) / columns, -4.8f + 9.6f * (i / columns) / rows, 0};
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = LoadSprite(kPictures[i % 3]);
    // At the picture's own shape, its longer side `pixels` long.
    Vec2 own = r.sprite->WorldSize();
    r.SetSize(own * (static_cast<float>(pixels) / perUnit / std::max(own.x, own.y)));
    r.sortingOrder = i % 7;
  }
}

void BM_EngineSprites(benchmark::State& state) {
  Harness h;
  BuildSpriteField(h, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  h.Frames(2);
  for (auto _ : state) h.Frames(1);
}
// As a window on SDL's software renderer draws them, again only where a frame differs from the
// last: a field that does not change costs a frame the noting down of its draws, and drawing none.
void BM_EngineSpritesUnchanged(benchmark::State& state) {
  Harness::Setup setup;
  setup.redrawChangesOnly = true;
  Harness h(setup);
  BuildSpriteField(h, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  h.Frames(2);
  for (auto _ : state) h.Frames(1);
}
BENCHMARK(BM_EngineSpritesUnchanged)->Args({10000, 5})->Args({50000, 5})->Unit(benchmark::kMicrosecond);
void CopyFieldPlainly(benchmark::State& state, bool bySortingOrder) {
  Harness h;
  BuildSpriteField(h, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  h.Frames(2);
  CopyPlainly(state, h.Game().GetRenderer()->Sdl(), SpriteDraws(h, bySortingOrder), true);
}
void BM_PlainSprites(benchmark::State& state) { CopyFieldPlainly(state, false); }
// The same loop copying in the engine's drawing order: what drawing the same picture by hand costs.
void BM_PlainSpritesBySortingOrder(benchmark::State& state) { CopyFieldPlainly(state, true); }
void SpriteFields(benchmark::internal::Benchmark* b) {
  for (int pixels : {5, 54})
    for (int count : {100, 1000, 10000, 50000}) b->Args({count, pixels});
  b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_EngineSprites)->Apply(SpriteFields);
BENCHMARK(BM_PlainSprites)->Apply(SpriteFields);
BENCHMARK(BM_PlainSpritesBySortingOrder)->Apply(SpriteFields);

void BM_EngineFrame(benchmark::State& state) {
  Harness h;
  BuildBusyScene(h);
  // Two untimed frames take the one-time work, such as making textures, out of the measurement.
  h.Frames(2);
  for (auto _ : state) h.Frames(1);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainSdlFrame(benchmark::State& state) { DrawPlainFrames(state, false); }
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMicrosecond);

void BM_OwnSizeFrame(benchmark::State& state) { DrawPlainFrames(state, true); }
BENCHMARK(BM_OwnSizeFrame)->Unit(benchmark::kMicrosecond);

// With drawing off, a harness step still feeds input and runs the frame but skips the draw call,
// so this times the update work alone.
void BM_FrameWithoutDrawing(benchmark::State& state) {
  Harness::Setup setup;
  setup.draw = false;
  Harness h(setup);
  BuildBusyScene(h);
  h.Frames(2);
  for (auto _ : state) h.Frames(1);
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

// Runs the executable five times and returns the fastest, which is the run least disturbed by
// other load. The time includes starting the shell. One failing run ends it with -1.
double StartupMilliseconds() {
  std::string command = std::string(BUSY_EXECUTABLE) + " --headless --scene-file " + BUSY_SHOWCASE_SCENE +
                        " --script - > /dev/null 2>&1 <<< 'frames 1'";
  // The command feeds its script through a here-string, which plain sh may not know, so bash is
  // named explicitly.
  std::string shell = "bash -c \"" + command + "\"";
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    auto start = std::chrono::steady_clock::now();
    if (std::system(shell.c_str()) != 0) return -1;
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// Remembers each benchmark's time per iteration under its name while the console output goes on as
// usual. The times are in the unit a benchmark was registered with, microseconds for all here, and
// main relies on that when it prints them.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
  engine::RegisterEngineComponents();
  TTF_Init();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double ours = reporter.times["BM_EngineFrame"], plain = reporter.times["BM_PlainSdlFrame"];
  double headless = reporter.times["BM_FrameWithoutDrawing"], ownSize = reporter.times["BM_OwnSizeFrame"];
  std::printf("\nengine frame: %.1f us, a plain SDL loop copying the same textures 1:1: %.1f us, ratio: %.2f"
              " (goal <= 1.1)\n",
              ours, ownSize, ours / ownSize);
  std::printf("the plain loop stretching each texture to its bounds instead: %.1f us\n", plain);
  for (int pixels : {5, 54})
    for (int count : {100, 1000, 10000, 50000}) {
      std::string args = "/" + std::to_string(count) + "/" + std::to_string(pixels);
      double engine = reporter.times["BM_EngineSprites" + args], sdl = reporter.times["BM_PlainSprites" + args];
      double sorted = reporter.times["BM_PlainSpritesBySortingOrder" + args];
      std::printf("%6d sprites of %2d px: engine %9.1f us, plain SDL loop %9.1f us, ratio %.2f (goal <= 1.1);"
                  " the loop in the engine's drawing order %9.1f us, ratio %.2f\n",
                  count, pixels, engine, sdl, engine / sdl, sorted, engine / sorted);
    }
  for (int count : {10000, 50000})
    std::printf("%6d sprites of  5 px redrawn only where they change, none changing: %.1f us a frame\n", count,
                reporter.times["BM_EngineSpritesUnchanged/" + std::to_string(count) + "/5"]);
  std::printf("headless frames per second with drawing off: %.0f (goal > 5000)\n", 1e6 / headless);
  std::printf("startup to first drawn frame: %.0f ms (goal < 300)\n", StartupMilliseconds());
  engine::CloseGameFonts();
  return 0;
}
