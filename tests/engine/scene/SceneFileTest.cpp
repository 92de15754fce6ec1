/*
 * Runs a scene file through the loader and checks the object tree that comes out. The fixture
 * registers the component types and then loads one JSON scene into a harness that does not draw,
 * so the tests that use the harness look up finished objects by name. ReadingProbe stands in the
 * scene as a component whose pointer fields show what each reference resolved to and whose methods
 * log the press calls. The last test bypasses the harness: it parses the same file itself, edits
 * the result in memory and builds from that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Holds the references the fixture names, and notes the press calls it receives.
class ReadingProbe : public ComponentOf<ReadingProbe, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ReadingProbe";

  GameObject* byName = nullptr;
  GameObject* byPath = nullptr;
  GameObject* deepPath = nullptr;
  GameObject* nothing = nullptr;
  SpriteRenderer* deskSprite = nullptr;
  std::vector<std::string> calls;

  // The table pairs the names a scene file can call with member functions. It is a function-local
  // static, so one table serves every probe and the returned pointer stays valid.
  const MethodTableBase* Methods() const override {
    static const MethodTable<ReadingProbe> table{{"TakeInt", &ReadingProbe::TakeInt},
                                                 {"TakeText", &ReadingProbe::TakeText}};
    return &table;
  }
  void TakeInt(int value) { calls.push_back("int " + std::to_string(value)); }
  void TakeText(std::string text) { calls.push_back("text " + text); }
};

std::vector<std::string> ChildNames(const GameObject& o) {
  std::vector<std::string> names;
  for (const auto& child : o.Children()) names.push_back(child->name);
  return names;
}

class SceneFileTest : public ::testing::Test {
 protected:
  SceneFileTest() {
    // Registration comes before the load because the scene refers to components and their fields
    // by the names given here.
    RegisterEngineComponents();
    Components()
        .Register<ReadingProbe>()
        .Field("byName", &ReadingProbe::byName)
        .Field("byPath", &ReadingProbe::byPath)
        .Field("deepPath", &ReadingProbe::deepPath)
        .Field("nothing", &ReadingProbe::nothing)
        .Field("deskSprite", &ReadingProbe::deskSprite);
    game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "scene-reading.json");
  }
  // The fixture scene must hold an object "Reader" with a ReadingProbe, since both lookups are
  // dereferenced unchecked.
  const ReadingProbe& Reader() { return *game.Find("Reader")->GetComponent<ReadingProbe>(); }

  Harness game{Harness::Setup{.draw = false}};
};

TEST_F(SceneFileTest, ObjectFieldsChildrenAndActiveFlagsAreReadAsWritten) {
  const GameObject& desk = *game.Find("Desk");
  EXPECT_EQ(desk.transform.localPosition, (Vec3{1.5f, -2, 0.5f}));
  EXPECT_EQ(desk.transform.localEulerAngles, (Vec3{0, 0, 45}));
  EXPECT_EQ(desk.transform.localScale, (Vec3{2, 3, 1}));
  EXPECT_THAT(ChildNames(desk), ElementsAre("Drawer", "Lamp"));
  // Drawer is switched off itself. Its child keeps its own flag on and is still inactive in the
  // hierarchy, because a parent is off.
  EXPECT_FALSE(desk.Child(0)->ActiveSelf());
  EXPECT_TRUE(desk.Child(0)->Child(0)->ActiveSelf());
  EXPECT_FALSE(desk.Child(0)->Child(0)->ActiveInHierarchy());
  EXPECT_TRUE(desk.Child(1)->ActiveSelf());

  const SpriteRenderer& sprite = *desk.GetComponent<SpriteRenderer>();
  EXPECT_EQ(sprite.sprite->ResourcePath(), "Fixture/Panel");
  EXPECT_EQ(sprite.tint, (Color{1, 0.5f, 0.25f, 0.75f}));
  // The float divisor matters: 128 / 255.0f is about 0.502, while 128 / 255 in integers would be
  // 0.
  EXPECT_EQ(sprite.materialColor, (Color{1, 1, 1, 128 / 255.0f}));
  EXPECT_EQ(sprite.sortingOrder, 3);
  EXPECT_TRUE(sprite.flipX);
  EXPECT_FALSE(sprite.customSize);

  const Camera& camera = *game.Find("Main Camera")->GetComponent<Camera>();
  EXPECT_EQ(camera.background, (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(camera.aspect, 1.5f);
}

TEST_F(SceneFileTest, ReferencesFindTheirObjectByNameOrByPathFromARoot) {
  const ReadingProbe& reader = Reader();
  // The references are compared by address with objects reached through the tree, because a name
  // alone could not tell the two pens apart.
  const GameObject& drawerPen = *game.Find("Desk")->Child(0)->Child(0);
  const GameObject& shelfPen = *game.Find("Shelf")->Child(0);
  EXPECT_EQ(reader.byName, &drawerPen);  // the first in hierarchy order, inactive or not
  EXPECT_EQ(reader.byPath, &shelfPen);
  EXPECT_EQ(reader.deepPath, &drawerPen);
  EXPECT_EQ(reader.nothing, nullptr);
  EXPECT_EQ(reader.deskSprite, game.Find("Desk")->GetComponent<SpriteRenderer>());
}

TEST_F(SceneFileTest, PressCallsRunInOrderWithTheirIntAndStringArgumentsAndSkipUnknownNames) {
  ASSERT_TRUE(game.TapObject("Seven"));
  // ElementsAre demands exactly these two entries in this order, so a name missing from the method
  // table must neither add an entry nor stop the calls around it.
  EXPECT_THAT(Reader().calls, ElementsAre("int 7", "text seven"));
}

// The prefab is a badge at (-2, -2) with a child "Shine"; an include may rename it, move it and add children.
TEST_F(SceneFileTest, AnIncludedPrefabBringsItsObjectAndTheIncludeOverridesWhatItGives) {
  const GameObject& plain = *game.Find("Badge");
  EXPECT_EQ(plain.transform.localPosition, (Vec3{-2, -2, 0}));
  EXPECT_THAT(ChildNames(plain), ElementsAre("Shine"));
  EXPECT_EQ(plain.GetComponent<SpriteRenderer>()->sortingOrder, 6);
  EXPECT_EQ(plain.Child(0)->GetComponent<SpriteRenderer>()->tint.a, 128 / 255.0f);

  const GameObject& renamed = *game.Find("Badge Two");
  EXPECT_EQ(renamed.transform.localPosition, (Vec3{3, 3, 0}));
  // The prefab's own children come first and those the include adds follow.
  EXPECT_THAT(ChildNames(renamed), ElementsAre("Shine", "Ribbon"));
  EXPECT_EQ(renamed.GetComponent<SpriteRenderer>()->sprite->ResourcePath(), "Fixture/Star");
  // Each include builds its own objects; a shared child would let a change to one badge show up in
  // the other.
  EXPECT_NE(renamed.Child(0), plain.Child(0));
}

// The prefab is parsed once with the scene (behind the frames, for a load) and the build takes it
// from there, for both includes, instead of reading the disk again in the frame that loads.
TEST_F(SceneFileTest, TheBuildTakesEachIncludedPrefabFromTheParseOfTheScene) {
  ParsedScene parsed = ParseSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "scene-reading.json");
  // Two includes share one entry, keyed by prefab path, so the single edit below has to reach both
  // badges.
  ASSERT_EQ(parsed.prefabs.size(), 1u);
  // This must be a reference: the edits have to land in parsed before BuildScene reads it. The
  // file on disk stays unchanged, so "Parsed" and (4, 4, 0) can only come from the parse.
  nlohmann::json& badge = parsed.prefabs.at("prefabs/Fixture/TestBadge").doc["object"];
  badge["position"] = {4, 4, 0};
  badge["children"].push_back({{"name", "Parsed"}});

  std::vector<std::unique_ptr<GameObject>> roots = BuildScene(parsed);
  // These pointers borrow from roots, which has to outlive them. They follow root order, where the
  // renamed badge comes first: badges[0] is the one with "Ribbon" and badges[1] is the plain one
  // that takes the edited position.
  std::vector<const GameObject*> badges;
  for (const auto& root : roots)
    if (root->name == "Badge" || root->name == "Badge Two") badges.push_back(root.get());
  ASSERT_EQ(badges.size(), 2u);
  EXPECT_THAT(ChildNames(*badges[0]), ElementsAre("Shine", "Parsed", "Ribbon"));
  EXPECT_EQ(badges[1]->transform.localPosition, (Vec3{4, 4, 0}));
  EXPECT_THAT(ChildNames(*badges[1]), ElementsAre("Shine", "Parsed"));
}

}  // namespace
}  // namespace engine
