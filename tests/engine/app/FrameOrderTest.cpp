/*
 * Checks the order in which one engine frame runs starts, pointer and trigger calls, updates,
 * routines, tweens and delayed calls. A probe component writes what happens to it into one shared
 * journal, and the fixture loads a scene whose named objects carry that probe. The tests step
 * frames through the harness and compare the journal with an exact list. Taking the journal also
 * empties it, so a comparison covers just the calls made since the last take.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenEngine.h"

namespace engine {
namespace {

std::vector<std::string> journal;

std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(BUSY_TEST_FIXTURES) / name;
}

// Writes every call the engine makes on it into the journal as "Object.call".
class FrameOrderProbe : public ComponentOf<FrameOrderProbe, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "FrameOrderProbe";

  // Runs after the "Update" note, so whatever a test does here lands in the journal between this
  // object's update and the next one's.
  std::function<void()> duringUpdate;

  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (duringUpdate) duringUpdate();
  }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnTriggerEnter(GameObject&) override { Note("trigger"); }
  // Invoke and OnComplete are given "Delayed" and "Tweened" as strings, so a method missing here
  // has no entry under its name. The table is static, which keeps the returned pointer valid and
  // lets all probes share it.
  const MethodTableBase* Methods() const override {
    static const MethodTable<FrameOrderProbe> table{{"Tweened", &FrameOrderProbe::Tweened},
                                                    {"Delayed", &FrameOrderProbe::Delayed}};
    return &table;
  }
  void Tweened() { Note("tween"); }
  void Delayed() { Note("invoke"); }
  Routine NoteNextFrame() {
    co_await NextFrame{};
    Note("routine");
  }
  void Note(const std::string& call) { journal.push_back(gameObject().name + "." + call); }
};

using Journal = std::vector<std::string>;

class FrameOrderTest : public ::testing::Test {
 protected:
  FrameOrderTest() {
    // Registration comes before the load, because the scene file refers to component types by
    // name. The journal is global and outlives a fixture, so it is emptied for each test.
    RegisterEngineComponents();
    Components().Register<FrameOrderProbe>();
    journal.clear();
    game.LoadSceneFile(Fixture("frame-order.json"));
  }
  FrameOrderProbe& Probe(const std::string& name) { return *game.Find(name)->GetComponent<FrameOrderProbe>(); }
  static Journal TakeJournal() { return std::exchange(journal, {}); }

  Harness game{Harness::Setup{.draw = false}};
};

TEST_F(FrameOrderTest, EveryStartComesBeforeTheUpdatesWhichFollowTheHierarchy) {
  game.Frames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"First.Start", "Parent.Start", "Child.Start", "Last.Start", "First.Update",
                                    "Parent.Update", "Child.Update", "Last.Update"}));

  // Asleep was silent in the first frame. Once active it starts late, yet its update falls between
  // First and Parent, its place in the hierarchy.
  game.Find("Asleep")->SetActive(true);
  game.Frames(1);
  EXPECT_EQ(TakeJournal(),
            (Journal{"Asleep.Start", "First.Update", "Asleep.Update", "Parent.Update", "Child.Update", "Last.Update"}));
}

TEST_F(FrameOrderTest, ABehaviourAddedDuringUpdateStartsBeforeItsFirstUpdateInTheNextFrame) {
  game.Frames(1);
  TakeJournal();
  bool spawned = false;
  Probe("First").duringUpdate = [&] {
    // The hook runs again in the second frame; exchange returns false once and true after that, so
    // just one object is spawned.
    if (std::exchange(spawned, true)) return;
    game.GetScene().AddRoot(std::make_unique<GameObject>("Spawned")).AddComponent<FrameOrderProbe>();
  };

  game.Frames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"First.Update", "Parent.Update", "Child.Update", "Last.Update"}));
  game.Frames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"Spawned.Start", "First.Update", "Parent.Update", "Child.Update", "Last.Update",
                                    "Spawned.Update"}));
}

// Everything the engine does in a frame, set up to fall due in one frame: the order is the one the
// game relies on, and a scene load asked for in the middle waits until the whole step has run.
TEST_F(FrameOrderTest, OneFrameRunsItsStepsInTheEngineOrderAndLoadsTheRequestedSceneLast) {
  game.Frames(1);
  TakeJournal();
  FrameOrderProbe& first = Probe("First");
  first.StartRoutine(first.NoteNextFrame());
  first.Invoke("Delayed", 0);
  // Half a fixed step is short enough for the tween to end within the single frame under test.
  Tweens().Start(TweenRequest::MoveTo(*game.Find("Parent"), {4, 1})
                     .Time(Runtime::kFixedStep / 2)
                     .OnComplete("Tweened", first.gameObject()));
  game.Find("Box")->transform.localPosition = {4, 0, 0};  // onto the child's trigger
  first.duringUpdate = [&first] {
    Scenes().LoadSceneFile(Fixture("empty-room.json"));
    first.Note("after the load request");
  };

  game.Press({-4, 0});

  EXPECT_EQ(TakeJournal(),
            (Journal{"First.down", "Child.trigger", "First.Update", "First.after the load request", "Parent.Update",
                     "Child.Update", "Last.Update", "First.routine", "First.tween", "First.invoke"}));
  EXPECT_EQ(game.GetScene().FindAny("First"), nullptr);
  EXPECT_NE(game.GetScene().Find("Empty Room"), nullptr);
}

}  // namespace
}  // namespace engine
