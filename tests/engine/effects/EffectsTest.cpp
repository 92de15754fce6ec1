/*
 * Tests particle bursts and keyframe animation without an app around them: the fixture owns the
 * clock, the random source and the scene, offers them as services and steps frames by hand.
 * Particle tests look at the particle list and then at the pixels of a software surface. Animation
 * tests read the transforms and the sprite renderer that a clip drives through child paths. The
 * last tests build components from JSON and check that bad data fails with an error naming the
 * field.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/effects/Animation.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/RegisterEffectsComponents.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneError.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"

namespace {

using namespace engine;
using testing::HasSubstr;

constexpr float kFrame = 1 / 60.f;

class EffectsTest : public testing::Test {
 protected:
  void SetUp() override { RegisterEffectsComponents(Components()); }

  // The order within a frame matters: the clock moves first so that updates see the new time, new
  // components start before they update, and destroyed objects are freed last. This loop does not
  // step routines or delayedCalls itself.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.BeginFrame(kFrame);
      scene.StartPending();
      scene.UpdateBehaviours();
      scene.FlushDestroyed();
    }
  }

  GameObject& AddRoot(const std::string& name, Vec3 position = {}) {
    GameObject& object = scene.AddRoot(std::make_unique<GameObject>(name));
    object.transform.localPosition = position;
    return object;
  }

  static GameObject& AddChild(GameObject& parent, const std::string& name) {
    return parent.AddChild(std::make_unique<GameObject>(name));
  }

  Clock clock;
  RoutineScheduler routines;
  DelayedCalls delayedCalls;
  Random random{7};
  // Holds plain pointers to the four members above, so it has to be declared after them.
  ServicesScope services{
      Services{.clock = &clock, .routines = &routines, .delayedCalls = &delayedCalls, .random = &random}};
  // Declared last and so destroyed first, while the services its components may use are still
  // there.
  Scene scene;
};

// ---- particles ----

class ParticleTest : public EffectsTest {
 protected:
  // Each call adds another root with its own emitter. Tests adjust the fields afterwards, before
  // they call Play.
  ParticleSystem& Emitter(Vec3 position = {}) {
    auto& particles = AddRoot("TaskP1", position).AddComponent<ParticleSystem>();
    particles.burstCount = 12;
    particles.lifetime = 1;
    particles.speed = 2;
    return particles;
  }
};

TEST_F(ParticleTest, BurstLeavesFromTheWorldPositionAndFallsWithGravity) {
  GameObject& anchor = AddRoot("TaskParit", {2, 1, 0});
  GameObject& emitter = AddChild(anchor, "TaskP1");
  // In the world this is (2, 1) + (1, 0) = (3, 1), where the burst must start.
  emitter.transform.localPosition = {1, 0, 0};
  auto& particles = emitter.AddComponent<ParticleSystem>();
  particles.burstCount = 9;
  particles.lifetime = 2;
  particles.speed = 2;
  // Direction 0 without spread sends every particle along +x, so one expected position fits them
  // all.
  particles.direction = 0;
  particles.spread = 0;
  particles.gravity = -10;
  Frames(1);

  particles.Play();
  ASSERT_EQ(particles.Particles().size(), 9u);
  for (const Particle& p : particles.Particles()) EXPECT_EQ(p.position, (Vec2{3, 1}));

  anchor.transform.localPosition = {100, 100, 0};  // the burst is already in the world
  Frames(60);
  ASSERT_EQ(particles.Particles().size(), 9u);
  for (const Particle& p : particles.Particles()) {
    // One second: 2 units to the right, 5 down (x = v t, y = g t² / 2), up to the frame step.
    EXPECT_NEAR(p.position.x, 5, 1e-3);
    // Moving in whole-frame steps can miss the exact fall by about g t dt / 2 = 10 * 1 / 60 / 2 =
    // 0.083, hence the wider tolerance than for x.
    EXPECT_NEAR(p.position.y, 1 - 5, 0.1);
    EXPECT_NEAR(p.velocity.y, -10, 1e-3);
  }
}

TEST_F(ParticleTest, AllAreGoneAfterTheLongestLifetime) {
  ParticleSystem& particles = Emitter();
  particles.burstCount = 30;
  // With a lifetime of 1 this gives 0.75 to 1.25 s. The frames below add up: 44 are 0.73 s, 60 are
  // 1 s and 76 are 1.27 s.
  particles.lifetimeJitter = 0.25f;
  Frames(1);
  particles.Play();

  Frames(44);  // 0.73 s: before the shortest lifetime
  EXPECT_EQ(particles.Particles().size(), 30u);
  Frames(16);  // 1 s: the jitter spreads the ends
  EXPECT_GT(particles.Particles().size(), 0u);
  EXPECT_LT(particles.Particles().size(), 30u);
  EXPECT_TRUE(particles.IsPlaying());
  Frames(16);  // 1.27 s: past the longest
  EXPECT_TRUE(particles.Particles().empty());
  EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameBurst) {
  ParticleSystem& particles = Emitter();
  particles.speedJitter = 1;
  particles.lifetimeJitter = 0.5f;
  particles.spin = 90;
  particles.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  Frames(1);

  // Seeding right before Play makes both bursts draw the same random numbers. The lambda returns
  // the particles by value, so the first burst stays intact when the second Play changes the
  // emitter's list.
  auto burst = [&] {
    random.Seed(42);
    particles.Play();
    return particles.Particles();
  };
  std::vector<Particle> first = burst(), second = burst();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].velocity, second[i].velocity);
    EXPECT_EQ(first[i].lifetime, second[i].lifetime);
    EXPECT_EQ(first[i].spinRate, second[i].spinRate);
    EXPECT_EQ(first[i].color, second[i].color);
    EXPECT_THAT(particles.colors, testing::Contains(first[i].color));
  }
  // ...and the particles of one burst differ from each other.
  EXPECT_NE(first[0].velocity, first[1].velocity);
  EXPECT_NE(first[0].lifetime, first[1].lifetime);
}

TEST_F(ParticleTest, LoopBurstsAgainInPlaceUntilStopped) {
  ParticleSystem& particles = Emitter();
  particles.burstCount = 5;
  particles.lifetime = 0.5f;
  particles.lifetimeJitter = 0.2f;
  particles.loop = true;
  Frames(1);
  particles.Play();
  // Remembers where the list is stored: if the vector had to grow while bursts overlap, its data
  // would move to another address.
  const Particle* storage = particles.Particles().data();

  Frames(31);  // one burst later: the second burst is out, some of the first still fly
  EXPECT_GE(particles.Particles().size(), 5u);
  Frames(120);
  EXPECT_TRUE(particles.IsPlaying());
  EXPECT_EQ(particles.Particles().data(), storage) << "the particle list grew after the first burst";

  particles.Stop();
  EXPECT_FALSE(particles.Particles().empty()) << "Stop lets the particles in the air finish";
  // 0.75 s, longer than the 0.5 s lifetime even with its jitter, so nothing launched before Stop
  // can still be flying.
  Frames(45);
  EXPECT_TRUE(particles.Particles().empty());
  EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(ParticleTest, PlayOnAwakeBurstsOnceAndDeactivatingClears) {
  auto loaded = std::make_unique<GameObject>("TaskP2");  // as a scene file builds it: fields first
  auto& particles = loaded->AddComponent<ParticleSystem>();
  particles.playOnAwake = true;
  GameObject& object = scene.AddRoot(std::move(loaded));
  // No frame has run yet: being added to the scene is enough to wake the emitter and fire the
  // burst. 20 is the burst count when none is set.
  EXPECT_EQ(particles.Particles().size(), 20u);

  object.SetActive(false);
  EXPECT_FALSE(particles.IsPlaying());
  object.SetActive(true);
  EXPECT_FALSE(particles.IsPlaying()) << "only the first waking plays";
}

// Draws into a software surface: 300 x 200 pixels showing 15 x 10 world units, so 20 pixels a unit.
class ParticleDrawingTest : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    textures_ = std::make_unique<TextureCache>(sdl_);
  }
  // Goes backwards through SetUp: the cache lets go of its textures while their renderer exists,
  // and the surface outlives the renderer drawing into it.
  void TearDown() override {
    textures_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }

  void Draw(const ParticleSystem& particles) {
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    // The camera looks at the origin and shows 5 units up and 5 down, so 200 pixels cover 10
    // units. The origin lands on pixel (150, 100), and y is flipped: a point at (3, 2) lands on
    // (150 + 60, 100 - 40) = (210, 60).
    DrawContext context(sdl_, *textures_, CameraView{{0, 0, 300, 200}, {0, 0}, 5});
    particles.Draw(context);
  }

  SDL_Color Pixel(int x, int y) {
    Uint32 value = 0;
    SDL_Rect at{x, y, 1, 1};
    // Asks for the surface's own pixel format, because the value is taken apart with
    // surface_->format below. The pitch of 4 is one 32-bit pixel.
    SDL_RenderReadPixels(sdl_, &at, SDL_PIXELFORMAT_ARGB8888, &value, 4);
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
};

TEST_F(ParticleDrawingTest, EachShapeIsDrawnInItsColourWhereTheParticleIs) {
  for (ParticleShape shape :
       {ParticleShape::Square, ParticleShape::Circle, ParticleShape::Star, ParticleShape::Confetti}) {
    SCOPED_TRACE(static_cast<int>(shape));
    // Emitters of earlier rounds stay in the scene, but Draw paints only the one it is given, so
    // the shapes don't mix.
    ParticleSystem& particles = Emitter({3, 2, 0});  // pixel (210, 60)
    particles.burstCount = 1;
    particles.speed = 0;
    // Two units are 40 pixels, so the pixel read at the centre lies well inside the shape, and the
    // shape does not reach the origin 60 pixels to the left.
    particles.startSize = particles.endSize = 2;
    particles.colors = {{1, 0, 0, 1}};
    particles.shape = shape;
    Frames(1);
    particles.Play();
    Draw(particles);
    SDL_Color at = Pixel(210, 60), origin = Pixel(150, 100);
    EXPECT_EQ(at.r, 255);
    EXPECT_EQ(at.g, 0);
    // Stays black unless the shape was drawn at the world origin instead of at its particle.
    EXPECT_EQ(origin.r, 0);
  }
}

TEST_F(ParticleDrawingTest, FadeOutHalvesTheColourHalfwayThroughTheLife) {
  for (ParticleShape shape : {ParticleShape::Square, ParticleShape::Circle}) {  // the two ways of filling
    SCOPED_TRACE(static_cast<int>(shape));
    ParticleSystem& particles = Emitter();
    particles.burstCount = 1;
    particles.speed = 0;
    particles.startSize = particles.endSize = 2;
    particles.shape = shape;
    Frames(1);
    particles.Play();
    // 0.5 s of a 1 s life: half the alpha over black leaves about half of 255.
    Frames(30);
    Draw(particles);
    EXPECT_NEAR(Pixel(150, 100).r, 128, 6);
  }
}

// ---- animation ----

// A figure like the lobby's customers: a root with a body, arms and legs below it.
class AnimationTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    figure = &AddRoot("Char1");
    GameObject& body = AddChild(*figure, "Body");
    arm = &AddChild(body, "LeftArm");
    leg = &AddChild(*figure, "LeftLeg");
    animation = &figure->AddComponent<Animation>();
    animation->playOnAwake = false;
    // Gets the pending start over with, so that the frames a test counts after Play are all frames
    // of the clip.
    Frames(1);
  }

  AnimationClip& AddClip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks) {
    animation->clips.push_back({std::move(name), length, loop, std::move(tracks)});
    // The reference points into the vector: clearing the clips, or adding one that makes the list
    // grow, leaves it dangling.
    return animation->clips.back();
  }

  float ArmAngle() const { return arm->transform.localEulerAngles.z; }

  GameObject* figure = nullptr;
  GameObject* arm = nullptr;
  GameObject* leg = nullptr;
  Animation* animation = nullptr;
};

TEST_F(AnimationTest, ValuesFollowTheKeysLinearly) {
  // A track is made of the child's path below the animated object, the property, the keys as
  // {time, value} pairs, and the sprites, which stay empty for number tracks.
  AddClip("Wave", 1, false, {{"Body/LeftArm", AnimatedProperty::RotationZ, {{0.2f, 0}, {0.6f, 10}, {1, -10}}, {}}});
  struct Case {
    int frames;
    float angle;
  } cases[] = {
      {6, 0},    // 0.1 s: before the first key, it holds
      {24, 5},   // 0.4 s: halfway from 0 to 10
      {36, 10},  // 0.6 s: on a key
      {48, 0},   // 0.8 s: halfway from 10 to -10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    // Play has to start from zero again, or the cases would add up: the second would be read at 30
    // frames, 0.5 s, where the angle is 7.5 instead of 5.
    animation->Play("Wave");
    Frames(c.frames);
    EXPECT_NEAR(ArmAngle(), c.angle, 1e-3);
  }
}

TEST_F(AnimationTest, LoopingWrapsAndOneShotHoldsItsLastPose) {
  struct Case {
    bool loop;
    float x;
    bool playing;
  } cases[] = {{true, 2.5f, true}, {false, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop);
    // Both rounds use the same name, so the looping clip must go before Play looks up "Slide"
    // again.
    animation->clips.clear();
    AddClip("Slide", 1, c.loop, {{"", AnimatedProperty::PositionX, {{0, 0}, {1, 10}}, {}}});
    animation->Play("Slide");
    // The loop wraps to 0.25 s and gives x = 2.5. The one-shot clip stays on its last key, 10, and
    // no longer counts as playing.
    Frames(75);  // 1.25 s
    EXPECT_NEAR(figure->transform.localPosition.x, c.x, 1e-3);
    EXPECT_EQ(animation->IsPlaying(), c.playing);
  }
}

TEST_F(AnimationTest, DisablingPausesAndEnablingResumes) {
  AddClip("Wave", 1, true, {{"Body/LeftArm", AnimatedProperty::RotationZ, {{0, 0}, {1, 60}}, {}}});
  animation->Play("Wave");
  Frames(15);
  animation->SetEnabled(false);
  // These frames must not count. The arm turns 60 degrees a second, so 15 + 15 enabled frames give
  // 30 degrees, while all 60 would wrap round to the start.
  Frames(30);
  EXPECT_NEAR(ArmAngle(), 15, 1e-3);
  // A paused clip still counts as playing, otherwise enabling could not resume it.
  EXPECT_TRUE(animation->IsPlaying());
  animation->SetEnabled(true);
  Frames(15);
  EXPECT_NEAR(ArmAngle(), 30, 1e-3);
}

// The lobby's customer arrives: the walk is switched off and the figure put back in its first pose.
TEST_F(AnimationTest, RewindPutsEveryTrackBackToItsFirstPose) {
  AddClip("Walk", 0.6f, true,
          {{"Body/LeftArm", AnimatedProperty::RotationZ, {{0, -15}, {0.3f, 15}, {0.6f, -15}}, {}},
           {"LeftLeg", AnimatedProperty::RotationZ, {{0, 20}, {0.3f, -20}, {0.6f, 20}}, {}},
           {"LeftLeg", AnimatedProperty::ScaleY, {{0, 1}, {0.3f, 0.8f}, {0.6f, 1}}, {}}});
  animation->defaultClip = "Walk";
  animation->Play();
  // 0.17 s takes the arm from -15 to about 1.7, so the check below proves that Rewind has
  // something to undo.
  Frames(10);
  ASSERT_GT(ArmAngle(), -10);

  animation->SetEnabled(false);
  // Writes the first key of every track at once, without waiting for a frame and although the
  // component is off.
  animation->Rewind();
  EXPECT_FLOAT_EQ(ArmAngle(), -15);
  EXPECT_FLOAT_EQ(leg->transform.localEulerAngles.z, 20);
  EXPECT_FLOAT_EQ(leg->transform.localScale.y, 1);
  Frames(10);
  EXPECT_FLOAT_EQ(ArmAngle(), -15) << "a switched-off walk stays in the first pose";

  animation->SetEnabled(true);
  Frames(9);  // the walk starts over from its beginning
  // 0.15 s is halfway from -15 to 15. Had the walk resumed after its first 10 frames, the arm
  // would be at about 13.3.
  EXPECT_NEAR(ArmAngle(), 0, 1e-3);
}

TEST_F(AnimationTest, SpriteFramesStepAndAlphaFollowsItsKeys) {
  auto& renderer = arm->AddComponent<SpriteRenderer>();
  auto up = std::make_shared<const Sprite>("Kid/ArmUp", "ArmUp.png", 10, 10);
  auto down = std::make_shared<const Sprite>("Kid/ArmDown", "ArmDown.png", 10, 10);
  // The values of a Sprite track are indexes into its sprite list, and they switch at their key
  // instead of blending: 0.45 s still shows sprite 0, 0.55 s shows sprite 1. Alpha is linear, so
  // 0.45 s gives 1 - 0.45 = 0.55.
  AddClip("Flap", 1, false,
          {{"Body/LeftArm", AnimatedProperty::Sprite, {{0, 0}, {0.5f, 1}}, {up, down}},
           {"Body/LeftArm", AnimatedProperty::Alpha, {{0, 1}, {1, 0}}, {}}});
  animation->Play("Flap");
  Frames(27);  // 0.45 s
  EXPECT_EQ(renderer.sprite, up);
  EXPECT_NEAR(renderer.tint.a, 0.55f, 1e-3);
  Frames(6);
  EXPECT_EQ(renderer.sprite, down);
}

TEST_F(AnimationTest, AChildTakenOffIsLetGoAndItsReplacementFound) {
  AddClip("Wave", 1, true, {{"Body/LeftArm", AnimatedProperty::RotationZ, {{0, 0}, {1, 60}}, {}}});
  animation->Play("Wave");
  Frames(5);
  // Has to be in place before the arm is taken off, so that it catches the first report.
  LogCapture log;
  GameObject* takenOff = arm;
  // The arm becomes a root and stays alive, so its angle can still be read below.
  takenOff->SetParent(nullptr);
  Frames(5);
  auto missing = [&] {
    return std::count_if(log.Lines().begin(), log.Lines().end(), [](const LogLine& l) {
      return l.text.find("no child \"Body/LeftArm\"") != std::string::npos;
    });
  };
  EXPECT_EQ(missing(), 1) << "a missing child is reported once, not every frame";
  float left = takenOff->transform.localEulerAngles.z;

  arm = &AddChild(*figure->Child(0), "LeftArm");
  Frames(5);  // 0.25 s since Play
  // 15 frames at 60 degrees a second. The five frames without an arm count too: the clip runs on
  // while a child is missing.
  EXPECT_NEAR(ArmAngle(), 15, 1e-3);
  EXPECT_EQ(takenOff->transform.localEulerAngles.z, left) << "the arm taken off still moves";
  // The arm is freed at the end of the next frame, so arm must not be used after that.
  scene.Destroy(*arm);
  Frames(2);  // a destroyed child is let go as well (a sanitizer build sees a stale one)
}

// ---- scene files ----

std::unique_ptr<Component> ReadEntry(const nlohmann::json& entry) {
  // The errors start with this file name and the entry path passed below, which
  // BadEffectDataFailsNamingTheField checks.
  LoadContext ctx{"2-lobby.json", {}};
  return Components().Read(entry, ctx, "objects[0]");
}

TEST_F(AnimationTest, AClipIsReadFromASceneEntry) {
  nlohmann::json entry = nlohmann::json::parse(R"({
    "type": "Animation", "defaultClip": "Walk", "playOnAwake": true,
    "clips": [{"name": "Walk", "length": 0.6, "loop": true,
               "tracks": [{"path": "LeftLeg", "property": "RotationZ", "keys": [[0, 20], [0.3, -20], [0.6, 20]]}]}]
  })");
  std::unique_ptr<Component> read = ReadEntry(entry);
  // The property is written back under its name, not as a number.
  EXPECT_EQ(Components().Write(*read)["clips"][0]["tracks"][0]["property"], "RotationZ");

  // The fixture's own Animation goes first, so that only the one read from JSON moves the figure.
  figure->DestroyComponent(*animation);
  figure->AddComponent(std::move(read));
  Frames(18);  // plays on its own from the first frame: 0.3 s
  EXPECT_NEAR(leg->transform.localEulerAngles.z, -20, 1e-3);
}

TEST_F(EffectsTest, BadEffectDataFailsNamingTheField) {
  // One mistake each: an unknown property, key times running backwards (0.2 after 0.5), a missing
  // length, a sprite key without sprites, and an unknown shape. List positions in the message
  // count from 0, so keys[1] is the second key.
  struct Case {
    const char* entry;
    const char* message;
  } cases[] = {
      {R"({"type": "Animation", "clips": [{"name": "Walk", "length": 1,
          "tracks": [{"path": "LeftLeg", "property": "Spin", "keys": [[0, 1]]}]}]})",
       "Animation.clips[0].tracks[0].property: unknown name \"Spin\""},
      {R"({"type": "Animation", "clips": [{"name": "Walk", "length": 1,
          "tracks": [{"property": "PositionX", "keys": [[0.5, 1], [0.2, 0]]}]}]})",
       "Animation.clips[0].tracks[0].keys[1]"},
      {R"({"type": "Animation", "clips": [{"name": "Walk", "loop": true}]})", "Animation.clips[0]: missing \"length\""},
      {R"({"type": "Animation", "clips": [{"name": "Walk", "length": 1, "tracks": [{"property": "Sprite",
          "keys": [[0, 1]]}]}]})",
       "Animation.clips[0].tracks[0].keys[0]: no sprite"},
      {R"({"type": "ParticleSystem", "shape": "Hexagon"})", "ParticleSystem.shape: unknown name \"Hexagon\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    try {
      ReadEntry(nlohmann::json::parse(c.entry));
      // Reached only if the bad entry was accepted. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << "read without an error";
    } catch (const SceneError& e) {
      EXPECT_THAT(e.what(), HasSubstr("2-lobby.json: objects[0] "));
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
}

TEST_F(EffectsTest, ParticleFieldsAreReadByName) {
  std::unique_ptr<Component> read = ReadEntry(nlohmann::json::parse(R"({
    "type": "ParticleSystem", "burstCount": 40, "shape": "Confetti", "colors": ["#FF0000", [0, 0, 1]],
    "gravity": -4, "loop": true
  })"));
  // Casting to a reference throws if the registry built another type, so no null check is needed.
  auto& particles = dynamic_cast<ParticleSystem&>(*read);
  EXPECT_EQ(particles.burstCount, 40);
  EXPECT_EQ(particles.shape, ParticleShape::Confetti);
  // A colour may be a hex string or a list of numbers. Neither entry gives an alpha, and both come
  // out opaque.
  EXPECT_EQ(particles.colors, (std::vector<Color>{{1, 0, 0, 1}, {0, 0, 1, 1}}));
  EXPECT_EQ(Components().Write(particles)["shape"], "Confetti");
}

}  // namespace
