/*
 * Checks that instantiating an object copies its whole tree: equal field values, children of its
 * own, and references that follow the copy. The fixture registers a probe behaviour, loads a scene
 * holding a crate and a shelf, and runs one frame. Each test then copies the crate and compares
 * the two; the probes' starts are gathered in a list shared by the whole program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"

namespace engine {
namespace {

// One entry for each call of Start. The pointers are only compared, not followed, so entries may
// outlive their behaviours.
std::vector<const Behaviour*> started;

// A behaviour with a value and references into and out of its own object's tree.
class CopyProbe : public ComponentOf<CopyProbe, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "CopyProbe";

  int count = 0;
  GameObject* self = nullptr;
  GameObject* inner = nullptr;
  GameObject* outer = nullptr;
  SpriteRenderer* lidSprite = nullptr;

  void Start() override { started.push_back(this); }
  long Starts() const { return std::count(started.begin(), started.end(), this); }
};

class InstantiateTest : public ::testing::Test {
 protected:
  // The probe's type and fields are registered before the scene is loaded, because the crate in
  // the file carries one. The list is cleared first too, or entries of an earlier test could match
  // a new probe at the same address. The frame lets the crate's probe start before it is copied.
  InstantiateTest() {
    RegisterEngineComponents();
    Components()
        .Register<CopyProbe>()
        .Field("count", &CopyProbe::count)
        .Field("self", &CopyProbe::self)
        .Field("inner", &CopyProbe::inner)
        .Field("outer", &CopyProbe::outer)
        .Field("lidSprite", &CopyProbe::lidSprite);
    started.clear();
    game.LoadSceneFile(std::filesystem::path(BUSY_TEST_FIXTURES) / "instantiate.json");
    game.Frames(1);
  }

  Harness game{Harness::Setup{.draw = false}};
};

TEST_F(InstantiateTest, TheCopyHasEqualFieldsAndItsReferencesPointIntoTheCopy) {
  GameObject& crate = *game.Find("Crate");
  GameObject& shelf = *game.Find("Shelf");
  GameObject& copy = Instantiate(crate);

  ASSERT_NE(&copy, &crate);
  EXPECT_EQ(copy.name, "Crate");
  EXPECT_EQ(copy.Parent(), nullptr);
  EXPECT_EQ(copy.transform.localPosition, crate.transform.localPosition);
  EXPECT_EQ(copy.transform.localEulerAngles, crate.transform.localEulerAngles);
  EXPECT_EQ(copy.transform.localScale, crate.transform.localScale);

  const SpriteRenderer& sprite = *copy.GetComponent<SpriteRenderer>();
  EXPECT_EQ(sprite.sprite, crate.GetComponent<SpriteRenderer>()->sprite);
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(sprite.tint, (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(sprite.sortingOrder, 4);

  ASSERT_EQ(copy.Children().size(), 1u);
  GameObject& lid = *copy.Child(0);
  EXPECT_NE(&lid, crate.Child(0));
  EXPECT_FALSE(lid.ActiveSelf());
  EXPECT_EQ(lid.transform.localPosition, (Vec3{0, 1, 0}));

  const CopyProbe& probe = *copy.GetComponent<CopyProbe>();
  EXPECT_EQ(probe.count, 7);
  // References into the crate's tree, to objects and components alike, must lead to their
  // counterparts in the copy; the shelf lies outside that tree, so the copy shares it with the
  // crate.
  EXPECT_EQ(probe.self, &copy);
  EXPECT_EQ(probe.inner, &lid);
  EXPECT_EQ(probe.lidSprite, lid.GetComponent<SpriteRenderer>());
  EXPECT_EQ(probe.outer, &shelf);

  // Redirecting the copy's references must leave those of the crate as they were.
  const CopyProbe& original = *crate.GetComponent<CopyProbe>();
  EXPECT_EQ(original.self, &crate);
  EXPECT_EQ(original.inner, crate.Child(0));
}

TEST_F(InstantiateTest, TheCopyLivesOnItsOwnUnderTheParentGiven) {
  GameObject& crate = *game.Find("Crate");
  GameObject& shelf = *game.Find("Shelf");
  GameObject& copy = Instantiate(crate, &shelf);
  EXPECT_EQ(copy.Parent(), &shelf);
  EXPECT_EQ(copy.transform.localPosition, crate.transform.localPosition);  // local, as in the original

  copy.GetComponent<CopyProbe>()->count = 1;
  copy.GetComponent<SpriteRenderer>()->sortingOrder = 9;
  EXPECT_EQ(crate.GetComponent<CopyProbe>()->count, 7);
  EXPECT_EQ(crate.GetComponent<SpriteRenderer>()->sortingOrder, 4);

  // Two frames, so that a second Start would show: the crate's probe started in the fixture's
  // frame and must not start again because it was copied.
  game.Frames(2);
  EXPECT_EQ(copy.GetComponent<CopyProbe>()->Starts(), 1);
  EXPECT_EQ(crate.GetComponent<CopyProbe>()->Starts(), 1);
}

}  // namespace
}  // namespace engine
