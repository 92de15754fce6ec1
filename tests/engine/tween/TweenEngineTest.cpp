/*
 * Runs the tween engine frame by frame under a hand-driven clock and checks what it writes to
 * transforms and material colours. The fixture publishes its clock and engine as services and
 * registers the engine as a listener of the scene, which is how destroyed objects reach the
 * motions. A test starts requests, calls Frames to advance the clock and then the engine, and
 * reads the objects back; completions arrive at a Probe found by method name. Steps such as 0.25
 * and 0.125 are exact in binary, which is why many results are compared without a tolerance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/tween/TweenEngine.h"

namespace engine {
namespace {

// Stands for a controller: records the frames its completion ran in and may react to it.
class Probe : public ComponentOf<Probe, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Probe";

  // Maps the names given to OnComplete to members. The table is a function-local static, so all
  // probes share one and the returned pointer stays valid.
  const MethodTableBase* Methods() const override {
    // The empty name is listed so that an engine calling it anyway is caught.
    static const MethodTable<Probe> table{{"Done", &Probe::Done}, {"", &Probe::Done}};
    return &table;
  }
  void Done() {
    doneFrames.push_back(GameClock().FrameCount());
    // Most tests leave react unset, and calling an empty std::function would throw.
    if (react) react();
  }

  // One entry per call, so the size also tells how often the completion ran.
  std::vector<uint64_t> doneFrames;
  std::function<void()> react;
};

class TweenEngineTest : public ::testing::Test {
 protected:
  // Needed for the tests that destroy objects: without it the engine would not hear of the
  // destruction from the scene.
  TweenEngineTest() { scene.AddListener(tweens); }

  // The scene owns the object; the reference is good until the scene destroys it.
  GameObject& Root(const std::string& name, Vec3 position = {}) {
    GameObject& object = scene.AddRoot(std::make_unique<GameObject>(name));
    object.transform.localPosition = position;
    return object;
  }
  GameObject& Child(GameObject& parent, const std::string& name, Vec3 position = {}) {
    GameObject& child = parent.AddChild(std::make_unique<GameObject>(name));
    child.transform.localPosition = position;
    return child;
  }
  // Returns a reference into the renderer, so a test sees each later write directly, but it must
  // not be used once the renderer is gone.
  Color& Material(GameObject& object, Color color) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.materialColor = color;
    return renderer.materialColor;
  }
  Probe& Controller() { return Root("Controller").AddComponent<Probe>(); }

  // BeginFrame has to come first: DeltaTime then gives this frame's step with the time scale
  // applied, and the engine never sees the raw step.
  void Frames(int count, float step) {
    for (int i = 0; i < count; ++i) {
      clock.BeginFrame(step);
      tweens.Advance(clock.DeltaTime());
    }
  }

  Clock clock;
  RoutineScheduler routines;
  DelayedCalls delayedCalls;
  TweenEngine tweens;
  // Holds pointers to the four members above, so it is declared after them and destroyed before
  // them.
  ServicesScope services{{.clock = &clock, .routines = &routines, .delayedCalls = &delayedCalls, .tweens = &tweens}};
  Scene scene;  // last: it is torn down while the services still stand
};

// Halfway from (1, 1) to (3, -2) is (2, -0.5). The parent's offset of (5, 5) must not enter the
// sum, and z keeps its 0.5.
TEST_F(TweenEngineTest, LocalMoveOfAChildDrivesItsLocalPositionAndKeepsZ) {
  GameObject& parent = Root("Parent", {5, 5, 1});
  GameObject& child = Child(parent, "Child", {1, 1, 0.5f});

  Tweens().Start(TweenRequest::MoveTo(child, {3, -2}).Local().Time(1));
  Frames(2, 0.25f);
  EXPECT_EQ(child.transform.localPosition, (Vec3{2, -0.5f, 0.5f}));
  Frames(2, 0.25f);
  EXPECT_EQ(child.transform.localPosition, (Vec3{3, -2, 0.5f}));
  EXPECT_EQ(parent.transform.localPosition, (Vec3{5, 5, 1}));
}

// Position, z angle in degrees and scale of the parent that the child is moved under.
struct ParentPlacement {
  const char* name;
  Vec3 position;
  float angle;
  Vec3 scale;
};

// The base fixture is not parameterized, so WithParamInterface supplies GetParam.
class TweenWorldMoveTest : public TweenEngineTest, public ::testing::WithParamInterface<ParentPlacement> {};

// The path must be straight in world space whatever the parent does. For Offset the child starts
// at (2, 1) + (1, 0) = (3, 1), so halfway to (-1, 4) is (1, 2.5).
TEST_P(TweenWorldMoveTest, DrivesTheWorldPositionUnderAnyParent) {
  GameObject& parent = Root("Parent", GetParam().position);
  parent.transform.localEulerAngles.z = GetParam().angle;
  parent.transform.localScale = GetParam().scale;
  GameObject& child = Child(parent, "Child", {1, 0, 0.25f});
  const Vec2 start = child.transform.Position().xy();

  Tweens().Start(TweenRequest::MoveTo(child, {-1, 4}).World().Time(1));
  Frames(2, 0.25f);
  const Vec2 halfway = child.transform.Position().xy();
  // A tolerance is needed here because the world position goes through the parent's rotation and
  // scale.
  EXPECT_NEAR(halfway.x, (start.x - 1) / 2, 1e-5f);
  EXPECT_NEAR(halfway.y, (start.y + 4) / 2, 1e-5f);
  Frames(2, 0.25f);
  EXPECT_NEAR(child.transform.Position().x, -1, 1e-5f);
  EXPECT_NEAR(child.transform.Position().y, 4, 1e-5f);
  // Only x and y are driven, so the local z must survive the conversion bit for bit.
  EXPECT_EQ(child.transform.localPosition.z, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Parents, TweenWorldMoveTest,
                         ::testing::Values(ParentPlacement{"Offset", {2, 1, 3}, 0, {1, 1, 1}},
                                           ParentPlacement{"Rotated", {2, 1, 3}, 90, {1, 1, 1}},
                                           ParentPlacement{"RotatedAndScaled", {-3, 2, 0}, 30, {2, 0.5f, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenEngineTest, ScaleLeavesAZeroZScaleAlone) {
  GameObject& door = Root("Door");
  door.transform.localScale = {1, 1, 0};

  Tweens().Start(TweenRequest::ScaleTo(door, {0.3501541f, 0.2548364f}).Time(0.5f).Ease(Ease::OutElastic));
  // The motion takes 30 of these 40 frames, so z is checked during the elastic overshoot and also
  // after landing.
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1, 1 / 60.f);
    ASSERT_EQ(door.transform.localScale.z, 0) << "frame " << frame;
  }
  // Steps of 1/60 do not add up exactly to 0.5, yet the final scale must be the exact target.
  EXPECT_EQ(door.transform.localScale, (Vec3{0.3501541f, 0.2548364f, 0}));
}

TEST_F(TweenEngineTest, WorldRotationKeepsTheParentsShareAndTheOtherAxes) {
  GameObject& parent = Root("Parent");
  parent.transform.localEulerAngles = {0, 0, 30};
  GameObject& child = Child(parent, "Child");
  child.transform.localEulerAngles = {10, 20, 0};

  Tweens().Start(TweenRequest::RotateTo(child, -90).World().Time(1));
  Frames(4, 0.25f);
  // The parent contributes 30 degrees, so a world angle of -90 needs a local one of -90 - 30 =
  // -120. It is not wrapped to 240, and x and y stay as set.
  EXPECT_EQ(child.transform.localEulerAngles, (Vec3{10, 20, -120}));
}

// Every request below covers its distance in 2 s at its speed (the move: 5 units from (0, 0) to
// (3, 4)), so it is halfway at 1 s and lands at 2 s.
struct SpeedCase {
  const char* name;
  // A function rather than a finished request, because the object to move exists only once the
  // test is running.
  std::function<TweenRequest(GameObject&)> request;
  std::function<float(GameObject&)> value;
  float halfway;
  float target;
};

class TweenSpeedTest : public TweenEngineTest, public ::testing::WithParamInterface<SpeedCase> {};

// Four frames make 1 s, seven make 1.75 s and the eighth reaches 2 s, so a duration that came out
// shorter or longer would show in the value or in the completion.
TEST_P(TweenSpeedTest, TurnsTheDistanceIntoTheDuration) {
  GameObject& object = Root("Object", {0, 0, 0});
  // Only the fade uses this; its alpha must start at 0 to have a distance of 1 to cover.
  Material(object, {1, 1, 1, 0});
  Probe& controller = Controller();
  Tweens().Start(GetParam().request(object).OnComplete("Done", controller.gameObject()));

  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(GetParam().value(object), GetParam().halfway);
  Frames(3, 0.25f);
  EXPECT_TRUE(controller.doneFrames.empty());
  Frames(1, 0.25f);
  EXPECT_EQ(GetParam().value(object), GetParam().target);
  EXPECT_EQ(controller.doneFrames.size(), 1u);
}

// clang-format off
float LocalY(GameObject& o) { return o.transform.localPosition.y; }
float ScaleY(GameObject& o) { return o.transform.localScale.y; }
float AngleZ(GameObject& o) { return o.transform.localEulerAngles.z; }
// Dereferences the renderer without a check, so the object must have been given one through
// Material.
float Alpha(GameObject& o) { return o.GetComponent<SpriteRenderer>()->materialColor.a; }

// Distance over speed is 5 / 2.5 for the move, 2 / 1 for the scale, 90 / 45 for the rotation and 1
// / 0.5 for the fade, each 2 s. The move is read by its y, which goes from 0 to 4.
INSTANTIATE_TEST_SUITE_P(Kinds, TweenSpeedTest, ::testing::Values(
    SpeedCase{"Move", [](GameObject& o) { return TweenRequest::MoveTo(o, {3, 4}).World().Speed(2.5f); }, LocalY, 2, 4},
    SpeedCase{"Scale", [](GameObject& o) { return TweenRequest::ScaleTo(o, {1, 3}).Speed(1); }, ScaleY, 2, 3},
    SpeedCase{"Rotate", [](GameObject& o) { return TweenRequest::RotateTo(o, -90).Speed(45); }, AngleZ, -45, -90},
    SpeedCase{"Fade", [](GameObject& o) { return TweenRequest::FadeTo(o, 1).Speed(0.5f); }, Alpha, 0.5f, 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(TweenEngineTest, LargeRotationTargetsTurnStraightThereEveryCycle) {
  GameObject& wheel = Root("Wheel");
  // A cycle lasts 1080 / 45 = 24 s. Taking the shortest way round would give no turn at all, as
  // -1080 is three full turns.
  Tweens().Start(TweenRequest::RotateTo(wheel, -1080).World().Speed(45).Loop(LoopType::Loop));

  // 48 frames are 12 s, half a cycle, so the angle is -540 and is not reduced to a single turn.
  Frames(48, 0.25f);
  EXPECT_FLOAT_EQ(wheel.transform.localEulerAngles.z, -540);
  Frames(48 + 4, 0.25f);  // into the next cycle, which starts again from 0
  EXPECT_FLOAT_EQ(wheel.transform.localEulerAngles.z, -45);
  EXPECT_TRUE(tweens.IsTweening(wheel));
}

TEST_F(TweenEngineTest, StartValuesAreTakenWhenTheDelayIsOver) {
  GameObject& object = Root("Object");
  Tweens().Start(TweenRequest::MoveTo(object, {4, 0}).Time(1).Delay(0.5f));

  Frames(1, 0.25f);
  EXPECT_EQ(object.transform.localPosition.x, 0);
  object.transform.localPosition.x = 2;  // moved by someone else while the motion waits
  // The first of these frames uses up the delay and the other two run half of the motion: from 2
  // to 4 that is 3. A start value taken at the request would give 2.
  Frames(1 + 2, 0.25f);
  EXPECT_EQ(object.transform.localPosition.x, 3);
}

TEST_F(TweenEngineTest, PingPongRunsBackToTheStartAndOnWithoutEnding) {
  GameObject& object = Root("Object", {0, 1, 0});
  Probe& controller = Controller();
  Tweens().Start(TweenRequest::MoveTo(object, {1, 1})
                     .Time(0.5f)
                     .Loop(LoopType::PingPong)
                     .OnComplete("Done", controller.gameObject()));

  // Each frame is a quarter of a leg. The turning points 1 and 0 are each shown for one frame,
  // with no pause or repeat.
  const float expected[] = {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f};
  for (float x : expected) {
    Frames(1, 0.125f);
    EXPECT_EQ(object.transform.localPosition.x, x);
  }
  // 50 s, or 100 further legs, in which neither a completion nor a removal may happen.
  Frames(400, 0.125f);
  EXPECT_TRUE(controller.doneFrames.empty());
  EXPECT_EQ(tweens.Count(), 1u);
}

TEST_F(TweenEngineTest, LoopRestartsFromTheStartValueWithoutEnding) {
  GameObject& object = Root("Object");
  Probe& controller = Controller();
  Tweens().Start(
      TweenRequest::MoveTo(object, {1, 0}).Time(0.5f).Loop(LoopType::Loop).OnComplete("Done", controller.gameObject()));

  // The frame that reaches 0.5 s already shows 0 and not 1, since the end of one cycle is the
  // start of the next.
  const float expected[] = {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f};
  for (float x : expected) {
    Frames(1, 0.125f);
    EXPECT_EQ(object.transform.localPosition.x, x);
  }
  Frames(400, 0.125f);
  EXPECT_TRUE(controller.doneFrames.empty());
}

class TweenCompletionTest : public TweenEngineTest, public ::testing::WithParamInterface<Ease> {};

// The frames stop 0.001 s before the end and then pass it by 0.001 s. Completion must follow the
// time and not the value, because a curve such as OutElastic crosses its target earlier.
TEST_P(TweenCompletionTest, FiresOnceOnTargetInTheFrameTheMotionEnds) {
  GameObject& object = Root("Object", {0.1f, 0.7f, 0});
  Probe& controller = Controller();
  Tweens().Start(
      TweenRequest::MoveTo(object, {-2.3f, 1.9f}).Time(1).Ease(GetParam()).OnComplete("Done", controller.gameObject()));

  Frames(1, 0.999f);
  EXPECT_TRUE(controller.doneFrames.empty());
  EXPECT_TRUE(tweens.IsTweening(object));
  Frames(1, 0.002f);
  EXPECT_EQ(controller.doneFrames, std::vector<uint64_t>{clock.FrameCount()});
  // Holds for Punch too, although its progress ends on 0: the finished motion must leave the
  // object on the requested target, not on the curve's last value.
  EXPECT_EQ(object.transform.localPosition, (Vec3{-2.3f, 1.9f, 0}));
  Frames(10, 0.25f);
  EXPECT_EQ(controller.doneFrames.size(), 1u);
  EXPECT_EQ(tweens.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Curves, TweenCompletionTest,
                         ::testing::Values(Ease::Linear, Ease::OutElastic, Ease::OutBounce, Ease::Spring, Ease::Punch),
                         [](const auto& info) { return std::string(EaseName(info.param)); });

TEST_F(TweenEngineTest, EmptyOrUnknownCompletionNamesCallNothing) {
  GameObject& object = Root("Object");
  Probe& controller = Controller();
  // The two motions are of different kinds, so both run on the same object and neither replaces
  // the other.
  Tweens().Start(TweenRequest::MoveTo(object, {1, 0}).Time(0.5f).OnComplete("", controller.gameObject()));
  Tweens().Start(TweenRequest::ScaleTo(object, {2, 2}).Time(0.5f).OnComplete("NoSuchStep", controller.gameObject()));

  // The motions end with the second frame; the third would expose a late call.
  Frames(3, 0.25f);
  EXPECT_TRUE(controller.doneFrames.empty());
  EXPECT_EQ(object.transform.localPosition.x, 1);
  EXPECT_EQ(object.transform.localScale.x, 2);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenEngineTest, TimeScaleZeroFreezesMotionsAndDelays) {
  GameObject& moving = Root("Moving");
  GameObject& waiting = Root("Waiting");
  Tweens().Start(TweenRequest::MoveTo(moving, {1, 0}).Time(1));
  Tweens().Start(TweenRequest::MoveTo(waiting, {1, 0}).Time(0.5f).Delay(0.5f));
  // After 0.5 s one motion is halfway and the other has just used up its delay without moving.
  Frames(2, 0.25f);

  // DeltaTime is now 0 however large the step, so 100 frames must change nothing.
  clock.SetTimeScale(0);
  Frames(100, 0.25f);
  EXPECT_EQ(moving.transform.localPosition.x, 0.5f);
  EXPECT_EQ(waiting.transform.localPosition.x, 0);

  clock.SetTimeScale(1);
  // Both go on from where they stood: 0.5 + 0.25 = 0.75 for the first, and 0.25 of 0.5 s, or half,
  // for the second.
  Frames(1, 0.25f);
  EXPECT_EQ(moving.transform.localPosition.x, 0.75f);
  EXPECT_EQ(waiting.transform.localPosition.x, 0.5f);
}

TEST_F(TweenEngineTest, MotionsPauseWhileTheirObjectIsInactive) {
  GameObject& panel = Root("Panel");
  GameObject& button = Child(panel, "Button");
  Tweens().Start(TweenRequest::MoveTo(button, {1, 0}).Time(1));
  Frames(1, 0.25f);

  // Switching off the parent is enough to pause the child's motion. The ten frames would outlast
  // it, and that time is not caught up afterwards.
  panel.SetActive(false);
  Frames(10, 0.25f);
  EXPECT_EQ(button.transform.localPosition.x, 0.25f);
  panel.SetActive(true);
  Frames(1, 0.25f);
  EXPECT_EQ(button.transform.localPosition.x, 0.5f);
}

TEST_F(TweenEngineTest, DestroyedObjectsTakeTheirMotionsAndCallsWithThem) {
  GameObject& parent = Root("Parent");
  GameObject& child = Child(parent, "Child");
  GameObject& other = Root("Other");
  Probe& controller = Controller();
  // This probe is destroyed while a motion that should call it is still running on another object.
  Probe& doomedController = Root("Doomed").AddComponent<Probe>();
  Tweens().Start(TweenRequest::MoveTo(child, {1, 0}).Time(0.5f).OnComplete("Done", controller.gameObject()));
  Tweens().Start(TweenRequest::FadeTo(child, 0).Time(0.5f).Delay(0.25f));
  Tweens().Start(TweenRequest::MoveTo(other, {1, 0}).Time(0.5f).OnComplete("Done", doomedController.gameObject()));
  Frames(1, 0.25f);

  // Destroying the parent takes the child with it, and so both of the child's motions.
  scene.Destroy(parent);
  scene.Destroy(doomedController.gameObject());
  scene.FlushDestroyed();
  // What remains is the motion of the other object, whose own target is still alive.
  EXPECT_EQ(tweens.Count(), 1u);
  Frames(4, 0.25f);
  EXPECT_TRUE(controller.doneFrames.empty());
  EXPECT_EQ(other.transform.localPosition.x, 1);  // its motion went on, calling no one
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenEngineTest, AFadeWhoseRendererIsRemovedGoesOnWithoutWriting) {
  GameObject& object = Root("Object");
  Material(object, {1, 1, 1, 0});
  Probe& controller = Controller();
  Tweens().Start(TweenRequest::FadeTo(object, 1).Time(1).OnComplete("Done", controller.gameObject()));
  Frames(1, 0.25f);

  object.DestroyComponent(*object.GetComponent<SpriteRenderer>());
  scene.FlushDestroyed();  // frees the renderer the fade was writing
  Frames(3, 0.25f);
  // The fade still counts its time without a renderer, so the completion comes after 1 s as usual.
  EXPECT_EQ(controller.doneFrames.size(), 1u);
}

TEST_F(TweenEngineTest, CompletionsMayStopAndStartMotionsSafely) {
  GameObject& first = Root("First");
  GameObject& endsTogether = Root("EndsTogether");
  GameObject& stillRunning = Root("StillRunning");
  Probe& controller = Controller();
  Probe& otherController = Root("OtherController").AddComponent<Probe>();
  GameObject& self = controller.gameObject();
  // Runs inside Advance, while the engine is working through its motions. It stops one that ended
  // in the same frame, one in progress and the one being completed, then starts a new one on the
  // same object.
  controller.react = [&] {
    Tweens().StopAll(endsTogether);
    Tweens().StopAll(stillRunning);
    Tweens().StopAll(first);
    Tweens().Start(TweenRequest::MoveTo(first, {0, 0}).Time(0.5f));
  };
  Tweens().Start(TweenRequest::MoveTo(first, {1, 0}).Time(0.5f).OnComplete("Done", self));
  Tweens().Start(
      TweenRequest::MoveTo(endsTogether, {1, 0}).Time(0.5f).OnComplete("Done", otherController.gameObject()));
  Tweens().Start(TweenRequest::MoveTo(stillRunning, {1, 0}).Time(1));

  Frames(2, 0.25f);
  EXPECT_EQ(controller.doneFrames.size(), 1u);
  EXPECT_TRUE(otherController.doneFrames.empty()) << "stopped by an earlier completion of the same frame";
  Frames(1, 0.25f);
  // Stopping leaves the object where it was, here at half of its way.
  EXPECT_EQ(stillRunning.transform.localPosition.x, 0.5f);
  EXPECT_EQ(first.transform.localPosition.x, 0.5f);  // the motion started in the completion runs
  Frames(1, 0.25f);
  EXPECT_EQ(first.transform.localPosition.x, 0);
  EXPECT_EQ(tweens.Count(), 0u);
}

// The fade and the move end in the same frame and were requested in that order. An engine that
// finished all motions of one kind before the next could swap the calls.
TEST_F(TweenEngineTest, CompletionsOfOneFrameRunInRequestOrderWhateverTheirKind) {
  GameObject& object = Root("Object");
  Material(object, {1, 1, 1, 1});
  Probe& first = Controller();
  Probe& second = Root("Second").AddComponent<Probe>();
  std::vector<const Probe*> order;
  first.react = [&] { order.push_back(&first); };
  second.react = [&] { order.push_back(&second); };
  Tweens().Start(TweenRequest::FadeTo(object, 0).Time(0.5f).OnComplete("Done", first.gameObject()));
  Tweens().Start(TweenRequest::MoveTo(object, {1, 0}).Time(0.5f).OnComplete("Done", second.gameObject()));

  Frames(2, 0.25f);
  EXPECT_EQ(order, (std::vector<const Probe*>{&first, &second}));
}

TEST_F(TweenEngineTest, ALaterMotionOfTheSameKindReplacesTheEarlierWhenItStarts) {
  GameObject& object = Root("Object");
  Material(object, {1, 1, 1, 1});
  Probe& controller = Controller();
  Tweens().Start(TweenRequest::MoveTo(object, {10, 0}).Time(1).OnComplete("Done", controller.gameObject()));
  Tweens().Start(TweenRequest::MoveTo(object, {0, 5}).Time(1).Delay(0.5f));
  Tweens().Start(TweenRequest::FadeTo(object, 0).Time(1));
  Tweens().Start(TweenRequest::ColorTo(object, {1, 0, 0, 1}).Time(0.5f).Delay(0.5f));

  Frames(2, 0.25f);
  // The second move is waiting up to here, so the first has covered half of its 10 units. The
  // second then starts from (5, 0) and lands on (0, 5) at 1.5 s.
  EXPECT_EQ(object.transform.localPosition, (Vec3{5, 0, 0}));
  Frames(4, 0.25f);
  EXPECT_EQ(object.transform.localPosition, (Vec3{0, 5, 0}));
  // Fade and colour count as the same kind. Had the fade gone on, it would have taken alpha to 0
  // at 1 s; it stays 1.
  EXPECT_EQ(object.GetComponent<SpriteRenderer>()->materialColor, (Color{1, 0, 0, 1}));
  // A replaced motion does not complete, so its call must never come.
  EXPECT_TRUE(controller.doneFrames.empty());
}

TEST_F(TweenEngineTest, FadeShowsAHiddenSpriteOverItsTimeAfterTheDelayAndSparesChildren) {
  GameObject& box = Root("FinalDailougeBox");
  Color& material = Material(box, {0.2f, 0.4f, 0.6f, 0});
  Color& childMaterial = Material(Child(box, "Title"), {1, 1, 1, 0});
  Tweens().Start(TweenRequest::FadeTo(box, 1).Time(1).Delay(0.5f));

  // The delay is just over and alpha is still 0; two frames later it is 0.5, and after six it is 1
  // with the other channels untouched.
  Frames(2, 0.25f);
  EXPECT_EQ(material.a, 0);
  Frames(2, 0.25f);
  EXPECT_EQ(material.a, 0.5f);
  Frames(2, 0.25f);
  EXPECT_EQ(material, (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(childMaterial.a, 0);
}

TEST_F(TweenEngineTest, ColorDrivesAllFourChannels) {
  GameObject& object = Root("Object");
  Color& material = Material(object, {1, 1, 1, 1});
  Tweens().Start(TweenRequest::ColorTo(object, {0, 0.5f, 1, 0}).Time(1));

  Frames(2, 0.25f);
  // Each channel is halfway from 1 to its own target: 0.5, 0.75, 1 and 0.5.
  EXPECT_EQ(material, (Color{0.5f, 0.75f, 1, 0.5f}));
  Frames(2, 0.25f);
  EXPECT_EQ(material, (Color{0, 0.5f, 1, 0}));
}

// The guide arrow is stopped, put on its new point and given a fresh bob again and again; a
// start value taken from a half-finished bob, or a bob that survives the stop, would walk it away.
TEST_F(TweenEngineTest, ARestartedArrowBobNeverDriftsFromItsPoint) {
  GameObject& arrow = Root("Arrow");
  const Vec3 point{6.03f, -1.05f, 0};
  // A fixed seed makes the engine produce the same number sequence on each run.
  std::mt19937 random(7);
  // From a restart with no frame in between up to 90 frames, which is 1.5 s or three legs of the
  // bob.
  std::uniform_int_distribution<int> frames(0, 90);
  // OutSine stays within 0 and 1, so y may not leave the 0.2 below the point. An ASSERT in a
  // lambda returns from the lambda only; the loops carry on.
  const auto expectOnItsPath = [&] {
    ASSERT_NEAR(arrow.transform.Position().x, point.x, 1e-6f);
    ASSERT_GE(arrow.transform.Position().y, point.y - 0.2f - 1e-6f);
    ASSERT_LE(arrow.transform.Position().y, point.y + 1e-6f);
  };
  // The order matters: the old bob must be gone before the arrow is placed, and the arrow must be
  // on its point before the new bob takes its start value.
  const auto restartBob = [&] {
    Tweens().StopAll(arrow);
    arrow.transform.SetPosition(point);
    Tweens().Start(TweenRequest::MoveTo(arrow, {point.x, point.y - 0.2f})
                       .World()
                       .Time(0.5f)
                       .Ease(Ease::OutSine)
                       .Loop(LoopType::PingPong));
  };

  for (int round = 0; round < 200; ++round) {
    restartBob();
    for (int i = frames(random); i > 0; --i) {
      Frames(1, 1 / 60.f);
      expectOnItsPath();
    }
  }
  restartBob();
  // None of the 200 earlier bobs may be left beside the last one.
  EXPECT_EQ(tweens.Count(), 1u);
  // 2 s, which is two full trips down and back.
  for (int i = 0; i < 120; ++i) {
    Frames(1, 1 / 60.f);
    expectOnItsPath();
  }
}

}  // namespace
}  // namespace engine
