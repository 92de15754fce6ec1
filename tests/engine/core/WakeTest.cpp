#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxArea.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> journal;

// On waking, notes whether the object it looks for is already there, and may give its object a sibling.
class WakeProbe : public ComponentOf<WakeProbe, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "WakeProbe";

  bool sproutSibling = false;
  std::string lookFor;

  void Awake() override {
    bool seen = gameObject().GetScene()->Find(lookFor) != nullptr;
    journal.push_back(gameObject().name + (seen ? " sees " : " misses ") + lookFor);
    if (sproutSibling)
      gameObject().Parent()->AddChild(std::make_unique<GameObject>("Sprout")).AddComponent<WakeProbe>();
  }
};

class WakeTest : public ::testing::Test {
 protected:
  WakeTest() {
    RegisterEngineComponents();
    Components()
        .Register<WakeProbe>()
        .Field("sproutSibling", &WakeProbe::sproutSibling)
        .Field("lookFor", &WakeProbe::lookFor);
    journal.clear();
    game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "wake.json");
  }

  Harness game{Harness::Setup{.draw = false}};
};

// Regression: the scene walked an object's component and child lists while Awake grew them (a drag
// behaviour adds its hit area), reading freed memory once the list moved.
TEST_F(WakeTest, AwakeMayAddComponentsAndChildrenWhileTheSceneTakesTheObjectIn) {
  GameObject& star = *game.Find("Star");
  const BoxArea* area = star.GetComponent<BoxArea>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->size, (Vec2{2, 2}));
  ASSERT_EQ(star.Children().size(), 3u);
  EXPECT_EQ(star.Child(2)->name, "Sprout");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Sprout misses "), 1);
}

// Behaviours look up their partners by name when they wake, as scenes made in an editor expect.
TEST_F(WakeTest, EveryObjectOfALoadedSceneIsInPlaceBeforeTheFirstAwake) {
  EXPECT_THAT(journal, ElementsAre("Moon sees Far End", "Sprout misses ", "Comet sees Star", "Far End sees Moon"));
}

}  // namespace
}  // namespace engine
