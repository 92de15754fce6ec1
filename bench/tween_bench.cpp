// Frame cost of the tween engine with 10,000 looping motions of every kind and curve, against a
// plain loop that evaluates the same curves on the same values: the engine's bookkeeping and
// transform writes should stay within about twice the bare easing work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"

namespace {

using namespace engine;

constexpr int kMotions = 10000;
// At 60 steps a second this is ten seconds of motion, so even the longest motion, 2.5 seconds,
// goes round about four times.
constexpr int kFrames = 600;
constexpr float kStep = 1 / 60.f;

// One motion as plain numbers, so the engine and the bare loop can work from the same description.
struct Motion {
  TweenKind kind;
  TweenSpace space;
  Ease ease;
  LoopType loop;
  float duration;
  float from;
  float to;
};

// The same seeded mix for both benchmarks: kinds, spaces, curves and loop types in random order,
// as a scene full of effects would start them.
const std::vector<Motion>& Motions() {
  // Built on the first call and shared afterwards. The seed is fixed, but the mix also depends on
  // the order of the draws below: adding or moving one changes every motion after it.
  static const std::vector<Motion> motions = [] {
    std::mt19937 random(42);
    std::uniform_real_distribution<float> value(0, 1);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    std::vector<Motion> all;
    for (int i = 0; i < kMotions; ++i) {
      Motion m;
      // Gives 0 to 4, one for each kind that RequestFor handles; the count has to follow
      // TweenKind.
      m.kind = static_cast<TweenKind>(pick(5));
      m.space = pick(2) ? TweenSpace::World : TweenSpace::Local;
      m.ease = static_cast<Ease>(pick(kEaseCount));
      m.loop = pick(2) ? LoopType::PingPong : LoopType::Loop;
      // Between 0.5 and 2.5 seconds: a draw of 0.25 gives 1 second. The lower bound keeps every
      // motion much longer than one step, which the plain loop counts on.
      m.duration = 0.5f + 2 * value(random);
      m.from = value(random);
      m.to = value(random);
      all.push_back(m);
    }
    return all;
  }();
  return motions;
}

// Spreads the single target number over whatever the kind needs. With 0.25, a move goes to (0.25,
// -0.25), a scale to (0.25, 0.5), a rotation to 90 degrees and a colour to (0.25, 0.75, 0.25, 1).
TweenRequest RequestFor(GameObject& object, const Motion& m) {
  const float t = m.to;
  switch (m.kind) {
    case TweenKind::Move:
      return TweenRequest::MoveTo(object, {t, -t});
    case TweenKind::Scale:
      return TweenRequest::ScaleTo(object, {t, 2 * t});
    case TweenKind::Rotate:
      return TweenRequest::RotateTo(object, 360 * t);
    case TweenKind::Fade:
      return TweenRequest::FadeTo(object, t);
    case TweenKind::Color:
      return TweenRequest::ColorTo(object, {t, 1 - t, t, 1});
  }
  // Reached only by a kind the switch does not list.
  return TweenRequest::MoveTo(object, {t, t});
}

void BM_TweenEngineFrame(benchmark::State& state) {
  Clock clock;
  RoutineScheduler routines;
  DelayedCalls delayedCalls;
  TweenEngine tweens;
  // The scope is given pointers to the locals above, so it must stay declared after them: locals
  // end in reverse order, and the scope then ends first.
  ServicesScope services({.clock = &clock, .routines = &routines, .delayedCalls = &delayedCalls, .tweens = &tweens});
  Scene scene;
  // The tween engine outlives the scene it listens to, again through the order of declaration.
  scene.AddListener(tweens);
  for (const Motion& m : Motions()) {
    GameObject& object = scene.AddRoot(std::make_unique<GameObject>("Tweened"));
    // A request carries only the target, so the start value is put on the object itself before the
    // motion starts.
    object.transform.localPosition = {m.from, m.from, 0};
    object.AddComponent<SpriteRenderer>().materialColor.a = m.from;
    TweenRequest request = RequestFor(object, m).Time(m.duration).Ease(m.ease).Loop(m.loop);
    if (m.space == TweenSpace::World) request.World();
    tweens.Start(std::move(request));
  }
  tweens.Advance(kStep);  // every motion takes its start values
  for (auto _ : state) tweens.Advance(kStep);
  benchmark::DoNotOptimize(scene.Roots().back()->transform.localPosition);
  // Looping motions do not finish, so a lower count means some were dropped and the time would be
  // for less work.
  if (tweens.Count() != kMotions) state.SkipWithError("motions were lost");
}

// Evaluates only the curve of each motion and stores the result in an array. Kind, space and loop
// type are ignored, and a ping-pong motion simply starts over.
void BM_PlainEasingFrame(benchmark::State& state) {
  const std::vector<Motion>& motions = Motions();
  std::vector<float> elapsed(motions.size(), 0);
  std::vector<float> out(motions.size(), 0);
  for (auto _ : state) {
    for (size_t i = 0; i < motions.size(); ++i) {
      const Motion& m = motions[i];
      elapsed[i] += kStep;
      // One subtraction is enough because a step is shorter than any duration. With 0.5 seconds,
      // 0.49 plus a step makes 0.507, which wraps to 0.007.
      if (elapsed[i] >= m.duration) elapsed[i] -= m.duration;
      out[i] = EaseValue(m.ease, m.from, m.to, elapsed[i] / m.duration);
    }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(out.data());
}

// A fixed iteration count makes both benchmarks cover the same stretch of motion, and the
// repetitions are what produce the median that the reporter looks for.
BENCHMARK(BM_TweenEngineFrame)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainEasingFrame)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// Keeps the median time of one iteration (one frame) of each benchmark for the closing line.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Single repetitions and the other aggregates are passed over. The key is the bare function
  // name, without the iteration and repetition suffixes, so main can look it up as written in the
  // source.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medianUs[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medianUs;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double tween = reporter.medianUs["BM_TweenEngineFrame"];
  const double plain = reporter.medianUs["BM_PlainEasingFrame"];
  // A benchmark left out by a filter reads as 0 here, and then there is no ratio to print.
  if (tween > 0 && plain > 0)
    std::printf("tween frame: %.1f us, plain easing: %.1f us, ratio: %.2f\n", tween, plain, tween / plain);
  return 0;
}
