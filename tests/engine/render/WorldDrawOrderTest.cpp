#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/app/Harness.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBackground{0, 0, 0, 1};

// Panels stacked over the middle of the screen: the one the player sees there is the one drawn last.
class Stage {
 public:
  Stage() {
    GameObject& camera = game_.GetScene().AddRoot(std::make_unique<GameObject>("Main Camera"));
    camera.AddComponent<Camera>().background = kBackground;
  }

  // A panel in `colour` (its middle is white in the picture) as a root, or as the last child of `parent`.
  SpriteRenderer& Panel(Color colour, int sortingOrder, GameObject* parent = nullptr) {
    auto object = std::make_unique<GameObject>("Panel");
    GameObject& added = parent ? parent->AddChild(std::move(object)) : game_.GetScene().AddRoot(std::move(object));
    auto& renderer = added.AddComponent<SpriteRenderer>();
    renderer.sprite = LoadSprite("Fixture/Panel");
    renderer.tint = colour;
    renderer.sortingOrder = sortingOrder;
    return renderer;
  }

  // One square particle over the middle, thrown when the burst is played.
  ParticleSystem& Particle(Color colour, int sortingOrder) {
    auto& particles =
        game_.GetScene().AddRoot(std::make_unique<GameObject>("Particles")).AddComponent<ParticleSystem>();
    particles.burstCount = 1;
    particles.speed = 0;
    particles.startSize = particles.endSize = 2;
    particles.lifetime = 10;
    particles.colors = {colour};
    particles.sortingOrder = sortingOrder;
    return particles;
  }

  Scene& GetScene() { return game_.GetScene(); }
  // The roots in the order they were added, the camera left out.
  GameObject& Root(size_t index) { return *game_.GetScene().Roots().at(index + 1); }
  void Frame() { game_.Frames(1); }
  // Draws the scene as it is now, with no step in between (a change made after the last frame).
  void Redraw() { game_.Game().GetRenderer()->DrawFrame(game_.GetScene()); }

  std::array<int, 3> Middle() {
    SDL_Rect one{675, 450, 1, 1};
    Uint8 rgba[4] = {};
    SDL_RenderReadPixels(game_.Game().GetRenderer()->Sdl(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return {rgba[0], rgba[1], rgba[2]};
  }

 private:
  Harness game_;
};

std::array<int, 3> Rgb(Color c) {
  return {static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
}

struct OrderCase {
  const char* name;
  std::function<void(Stage&)> build;
  // Applied after a first frame was drawn; the next drawing must show it.
  std::function<void(Stage&)> change;
  Color onTop;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
  *out << c.name;
}

class WorldDrawOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(WorldDrawOrderTest, TheRightPanelIsOnTop) {
  Stage stage;
  GetParam().build(stage);
  stage.Frame();
  if (GetParam().change) GetParam().change(stage);
  stage.Redraw();
  EXPECT_EQ(stage.Middle(), Rgb(GetParam().onTop));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldDrawOrderTest,
    testing::Values(
        OrderCase{"HigherSortingOrderWinsOverHierarchy",
                  [](Stage& s) {
                    s.Panel(kRed, 2);
                    s.Panel(kGreen, 1);
                    s.Panel(kBlue, -1);
                  },
                  nullptr, kRed},
        OrderCase{"SameOrderLaterInHierarchyOnTop",
                  [](Stage& s) {
                    s.Panel(kRed, 3);
                    s.Panel(kGreen, 3);
                  },
                  nullptr, kGreen},
        OrderCase{"AChildComesAfterItsParent", [](Stage& s) { s.Panel(kGreen, 0, &s.Panel(kRed, 0).gameObject()); },
                  nullptr, kGreen},
        OrderCase{"ADescendantComesBeforeTheNextRoot",
                  [](Stage& s) {
                    GameObject& parent = s.Panel(kRed, 0).gameObject();
                    s.Panel(kGreen, 0, &s.Panel(kGreen, 0, &parent).gameObject());
                    s.Panel(kBlue, 0);
                  },
                  nullptr, kBlue},
        OrderCase{"AnInactiveObjectIsNotDrawn",
                  [](Stage& s) {
                    s.Panel(kRed, 0);
                    s.Panel(kGreen, 1).gameObject().SetActive(false);
                  },
                  nullptr, kRed},
        OrderCase{"AnInactiveParentHidesItsChildren",
                  [](Stage& s) {
                    s.Panel(kRed, 0);
                    GameObject& parent = s.Panel(kBlue, 1).gameObject();
                    s.Panel(kGreen, 2, &parent);
                    parent.SetActive(false);
                  },
                  nullptr, kRed},
        OrderCase{"ADisabledRendererIsNotDrawn",
                  [](Stage& s) {
                    s.Panel(kRed, 0);
                    s.Panel(kGreen, 1).enabled = false;
                  },
                  nullptr, kRed},
        OrderCase{"AParticleSystemTakesItsPlaceBySortingOrder",
                  [](Stage& s) {
                    s.Particle(kGreen, 2);
                    s.Panel(kRed, 1);
                  },
                  [](Stage& s) { s.Root(0).GetComponent<ParticleSystem>()->Play(); }, kGreen},
        // What changes after a frame shows in the next one: nothing of the last drawing is kept.
        OrderCase{"ReSortedAfterAFrame",
                  [](Stage& s) {
                    s.Panel(kRed, 0);
                    s.Panel(kGreen, 1);
                  },
                  [](Stage& s) { s.Root(0).GetComponent<SpriteRenderer>()->sortingOrder = 2; }, kRed},
        OrderCase{"AddedAfterAFrame", [](Stage& s) { s.Panel(kRed, 0); }, [](Stage& s) { s.Panel(kGreen, 0); }, kGreen},
        OrderCase{"ActivatedAfterAFrame",
                  [](Stage& s) {
                    s.Panel(kRed, 0);
                    s.Panel(kGreen, 0).gameObject().SetActive(false);
                  },
                  [](Stage& s) { s.Root(1).SetActive(true); }, kGreen},
        OrderCase{"DeactivatedAfterAFrame",
                  [](Stage& s) {
                    s.Panel(kRed, 0);
                    s.Panel(kGreen, 0);
                  },
                  [](Stage& s) { s.Root(1).SetActive(false); }, kRed},
        // Destroying takes effect at the end of the frame; until then the object is in the tree, not on screen.
        OrderCase{"DestroyedButNotYetRemoved",
                  [](Stage& s) {
                    s.Panel(kRed, 0);
                    s.Panel(kGreen, 0);
                  },
                  [](Stage& s) { s.GetScene().Destroy(s.Root(1)); }, kRed},
        OrderCase{"ARendererDestroyedButNotYetRemoved",
                  [](Stage& s) {
                    s.Panel(kRed, 0);
                    s.Panel(kGreen, 0);
                  },
                  [](Stage& s) { s.Root(1).DestroyComponent(*s.Root(1).GetComponent<SpriteRenderer>()); }, kRed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
