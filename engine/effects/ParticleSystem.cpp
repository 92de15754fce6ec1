/*
 * Emits bursts of short-lived particles, moves them and draws them as a sprite or a simple shape.
 * Play clears the list, reserves room and emits the first burst; Update ages the particles and,
 * while looping, emits another burst each time a lifetime has passed. Particles keep world
 * positions, so those in flight do not follow the object when it moves. Stop ends only the
 * repeating, whereas Clear and disabling also remove the living particles.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/render/DrawContext.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegToRad = kPi / 180.0f;
constexpr int kCircleSegments = 12;
constexpr int kStarPoints = 5;
constexpr float kStarInnerRadius = 0.45f;  // of the outer radius
constexpr float kConfettiThickness = 0.45f;  // of its length
constexpr float kConfettiFlutterRate = 9;  // radians per second
constexpr float kConfettiThinnest = 0.15f;  // edge-on, a strip never quite vanishes

Vec2 Polar(float radius, float radians) { return {radius * std::cos(radians), radius * std::sin(radians)}; }

template <size_t N>
std::array<Vec2, N> RegularOutline(Vec2 center, float outerRadius, float innerRadius, float angleDegrees) {
  // Every second corner sits on the inner radius; a circle gives both the same radius.
  std::array<Vec2, N> outline;
  // The quarter turn puts the first corner straight up at angle 0, so an unrotated star stands on
  // two points.
  float start = angleDegrees * kDegToRad + kPi / 2;
  for (size_t i = 0; i < N; ++i)
    outline[i] = center + Polar(i % 2 ? innerRadius : outerRadius, start + 2 * kPi * static_cast<float>(i) / N);
  return outline;
}
}  // namespace

void ParticleSystem::Play() {
  // Has to come first, because Clear also switches rebursting off.
  Clear();
  flight_.particles.reserve(MostAlive());
  flight_.rebursting = loop;
  flight_.sinceBurst = 0;
  EmitBurst();
}

void ParticleSystem::Stop() { flight_.rebursting = false; }

bool ParticleSystem::IsPlaying() const { return flight_.rebursting || !flight_.particles.empty(); }

void ParticleSystem::Clear() {
  flight_.particles.clear();
  flight_.rebursting = false;
}

void ParticleSystem::OnEnable() {
  // Only the first enabling can start the effect by itself. Since OnDisable clears everything, a
  // system enabled again stays empty until Play is called.
  if (flight_.awoken) return;
  flight_.awoken = true;
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  float dt = GameClock().DeltaTime();
  // Runs before the new burst, so fresh particles are first drawn at their origin with age zero.
  Advance(dt);
  if (!flight_.rebursting) return;
  flight_.sinceBurst += dt;
  if (flight_.sinceBurst < lifetime) return;
  // Subtracting keeps the remainder: with a lifetime of 1, a timer at 1.02 goes on from 0.02 and
  // the rhythm does not drift. At most one burst is emitted per update.
  flight_.sinceBurst -= lifetime;
  EmitBurst();
}

void ParticleSystem::OnDisable() { Clear(); }

const MethodTableBase* ParticleSystem::Methods() const {
  static const MethodTable<ParticleSystem> methods{
      {"Play", &ParticleSystem::Play}, {"Stop", &ParticleSystem::Stop}, {"Clear", &ParticleSystem::Clear}};
  return &methods;
}

// Enough room that a looping system never grows its particle list once it plays.
size_t ParticleSystem::MostAlive() const {
  size_t bursts = 1;
  // More overlapping bursts than this are not worth reserving for (and a tiny lifetime must not
  // turn into an absurd reservation).
  constexpr float kMostOverlapping = 100;
  if (loop && lifetime > 0)
    bursts += static_cast<size_t>(std::min((lifetime + std::max(lifetimeJitter, 0.0f)) / lifetime, kMostOverlapping));
  // With lifetime 2, jitter 1 and 20 particles a burst, 3 / 2 is cut to 1, making 2 bursts and
  // room for 40. A negative count is raised to 0, as it would turn into an enormous size_t.
  return static_cast<size_t>(std::max(burstCount, 0)) * bursts;
}

void ParticleSystem::EmitBurst() {
  Vec2 origin = gameObject().transform.Position().xy();
  for (int i = 0; i < burstCount; ++i) flight_.particles.push_back(NewParticle(origin));
}

Particle ParticleSystem::NewParticle(Vec2 origin) const {
  // The draws below share the game's random sequence, so adding, removing or reordering them
  // changes what a given seed produces.
  Random& random = GameRandom();
  // The spread is split evenly around the direction: 90 with a spread of 40 gives headings from 70
  // to 110 degrees.
  float heading = (direction + random.RangeFloat(-spread / 2, spread / 2)) * kDegToRad;
  // Jitter larger than the speed would otherwise give a negative launch and send the particle
  // backwards.
  float launch = std::max(0.0f, speed + random.RangeFloat(-speedJitter, speedJitter));
  Particle p;
  p.position = origin;
  p.velocity = Polar(launch, heading);
  p.lifetime = std::max(0.0f, lifetime + random.RangeFloat(-lifetimeJitter, lifetimeJitter));
  p.angle = random.RangeFloat(0, 360);
  p.spinRate = random.RangeFloat(-spin, spin);
  p.flutterPhase = random.RangeFloat(0, 2 * kPi);
  p.color = colors.empty() ? Color::White() : colors[random.RangeInclusive(0, static_cast<int>(colors.size()) - 1)];
  return p;
}

void ParticleSystem::Advance(float dt) {
  for (Particle& p : flight_.particles) {
    p.age += dt;
    // Gravity changes the velocity before the position uses it, so it acts from the first step; a
    // negative value pulls down the y axis.
    p.velocity.y += gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.angle += p.spinRate * dt;
  }
  std::erase_if(flight_.particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Draw(DrawContext& context) const {
  for (const Particle& p : flight_.particles) DrawParticle(context, p);
}

void ParticleSystem::DrawParticle(DrawContext& context, const Particle& p) const {
  // Runs from 0 at birth to 1 at the end, and a zero lifetime counts as finished instead of
  // dividing by zero. Size 1 shrinking to 0 is 0.75 after a quarter of the life.
  float progress = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
  float size = startSize + (endSize - startSize) * progress;
  Color color = p.color;
  if (fadeOut) color.a *= 1 - progress;
  if (sprite) {
    float angle = p.angle * kDegToRad;
    float cs = std::cos(angle), sn = std::sin(angle);
    Vec2 picture = sprite->WorldSize();
    // Scales the longer side to the particle size and keeps the proportions: a 4 by 2 picture at
    // size 1 is drawn 1 by 0.5. The tiny minimum prevents division by zero.
    float fit = size / std::max({picture.x, picture.y, 1e-6f});
    context.DrawSprite(*sprite, {cs, sn, -sn, cs, p.position.x, p.position.y}, picture * fit, {0.5f, 0.5f}, color);
    return;
  }
  switch (shape) {
    case ParticleShape::Square:
      context.FillQuadWorld(p.position, {size, size}, p.angle, color);
      return;
    case ParticleShape::Circle: {
      // Size is the full width, so the outline takes half of it as radius.
      auto outline = RegularOutline<kCircleSegments>(p.position, size / 2, size / 2, p.angle);
      context.FillPolygonWorld(outline.data(), kCircleSegments, color);
      return;
    }
    case ParticleShape::Star: {
      auto outline = RegularOutline<kStarPoints * 2>(p.position, size / 2, size / 2 * kStarInnerRadius, p.angle);
      context.FillPolygonWorld(outline.data(), kStarPoints * 2, color);
      return;
    }
    case ParticleShape::Confetti: {
      // The absolute cosine makes the strip seem to tumble: at size 1 its thickness swings between
      // 0.45 and 0.0675, and the random phase keeps strips out of step.
      float turn = std::abs(std::cos(p.flutterPhase + p.age * kConfettiFlutterRate));
      float thickness = size * kConfettiThickness * std::max(turn, kConfettiThinnest);
      context.FillQuadWorld(p.position, {size, thickness}, p.angle, color);
      return;
    }
  }
}

}  // namespace engine
