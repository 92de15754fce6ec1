#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(BUSY_TEST_FIXTURES) / name;
}

// Counts its OnDestroy calls into a counter the test owns, so the count outlives the object.
class Mortal : public ComponentOf<Mortal, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "LookupMortal";

  explicit Mortal(int* destroyCount = nullptr) : destroyCount_(destroyCount) {}
  std::function<void()> duringUpdate;

  void Update() override {
    if (duringUpdate) duringUpdate();
  }
  void OnDestroy() override { ++*destroyCount_; }

 private:
  int* destroyCount_;
};

class LookupAndDestroyTest : public ::testing::Test {
 protected:
  LookupAndDestroyTest() { RegisterEngineComponents(); }

  GameObject& Root(const std::string& name, int* destroyCount) {
    GameObject& object = game.GetScene().AddRoot(std::make_unique<GameObject>(name));
    object.AddComponent<Mortal>(destroyCount);
    return object;
  }

  // Before the game, so the objects still there when it is torn down count into live memory.
  int killerDestroyed = 0, doomedDestroyed = 0, childDestroyed = 0;
  Harness game{Harness::Setup{.draw = false}};
  Scene& scene = game.GetScene();
};

// The fixture's twins stand at x = 1 (inactive), 2 (under an inactive parent), 3 (under an active
// parent) and 4 (a later root).
TEST_F(LookupAndDestroyTest, FindTakesTheFirstActiveObjectInHierarchyOrderAndFindAnyTheFirstOfAll) {
  game.LoadSceneFile(Fixture("lookup.json"));
  auto x = [](const GameObject* o) { return o ? o->transform.localPosition.x : 0.0f; };

  EXPECT_EQ(x(scene.Find("Twin")), 3);
  EXPECT_EQ(x(scene.FindAny("Twin")), 1);
  EXPECT_EQ(scene.Find("Shelf"), nullptr);
  EXPECT_NE(scene.FindAny("Shelf"), nullptr);
  EXPECT_EQ(scene.Find("Twi"), nullptr);

  scene.Find("Twin")->SetActive(false);
  EXPECT_EQ(x(scene.Find("Twin")), 4);
  scene.FindAny("Shelf")->SetActive(true);
  EXPECT_EQ(x(scene.Find("Twin")), 2);
}

TEST_F(LookupAndDestroyTest, ADestroyedObjectIsLostToLookupAtOnceAndFreedAtTheEndOfTheFrame) {
  GameObject& killer = Root("Killer", &killerDestroyed);
  GameObject& doomed = Root("Doomed", &doomedDestroyed);
  doomed.AddChild(std::make_unique<GameObject>("Doomed Child")).AddComponent<Mortal>(&childDestroyed);
  game.Frames(1);

  struct Seen {
    bool found = true, childFound = true, behaviourStillThere = false;
    int destroyCalls = -1;
  } seen;
  bool done = false;
  killer.GetComponent<Mortal>()->duringUpdate = [&] {
    if (std::exchange(done, true)) return;
    GameObject& child = *doomed.Child(0);
    scene.Destroy(doomed);
    scene.Destroy(doomed);
    scene.Destroy(child);
    seen.found = scene.FindAny("Doomed") != nullptr;
    seen.childFound = scene.FindAny("Doomed Child") != nullptr;
    const Mortal* behaviour = doomed.GetComponent<Mortal>();
    seen.behaviourStillThere = behaviour && !behaviour->IsDestroyed();
    seen.destroyCalls = doomedDestroyed + childDestroyed;
  };
  game.Frames(1);

  EXPECT_FALSE(seen.found);
  EXPECT_FALSE(seen.childFound);
  EXPECT_TRUE(seen.behaviourStillThere);
  EXPECT_EQ(seen.destroyCalls, 0);
  EXPECT_EQ(doomedDestroyed, 1);
  EXPECT_EQ(childDestroyed, 1);
  ASSERT_EQ(scene.Roots().size(), 1u);
  EXPECT_EQ(scene.Roots()[0]->name, "Killer");

  game.Frames(2);
  EXPECT_EQ(doomedDestroyed, 1);
  EXPECT_EQ(childDestroyed, 1);
  EXPECT_EQ(killerDestroyed, 0);
}

// A remembered lookup must never keep an answer the hierarchy has taken away: each change below
// once left it pointing at the wrong object (or at a freed one).
TEST(RememberedLookupTest, AnswersAsFindDoesAfterEveryChangeToTheHierarchy) {
  Scene scene;
  GameObject& first = scene.AddRoot(std::make_unique<GameObject>("Twin"));
  GameObject& holder = scene.AddRoot(std::make_unique<GameObject>("Holder"));
  GameObject& second = holder.AddChild(std::make_unique<GameObject>("Twin"));
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"the first is deactivated", [&] { first.SetActive(false); }},
      {"the first comes back", [&] { first.SetActive(true); }},
      {"the first is renamed", [&] { first.name = "Single"; }},
      {"the found one is moved to the top", [&] { second.SetParent(nullptr); }},
      {"a new one is added", [&] { holder.AddChild(std::make_unique<GameObject>("Twin")); }},
      {"the found one is destroyed", [&] { scene.Destroy(*scene.Find("Twin")); }},
      {"the destroyed one is freed", [&] { scene.FlushDestroyed(); }},
  };
  for (const Change& change : changes) {
    scene.FindRemembered("Twin");
    change.apply();
    EXPECT_EQ(scene.FindRemembered("Twin"), scene.Find("Twin")) << "after " << change.what;
  }
}

// Taking down a scene once erased each root from the front of the list: thirty times the roots took
// some four hundred times as long. Best of five runs each, and the bar far from either, so neither a
// busy machine nor the cache misses of the larger scene decide.
double BestTeardownSeconds(int roots) {
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    Scene scene;
    for (int i = 0; i < roots; ++i) scene.AddRoot(std::make_unique<GameObject>("Root"));
    auto start = std::chrono::steady_clock::now();
    scene.Clear(false);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

TEST(SceneTeardownTest, ThirtyTimesTheRootsTakeAboutThirtyTimesAsLong) {
  double small = BestTeardownSeconds(1000), large = BestTeardownSeconds(30000);
  EXPECT_LT(large / small, 150) << "1000 roots: " << small << " s, 30000 roots: " << large << " s";
}

}  // namespace
}  // namespace engine
