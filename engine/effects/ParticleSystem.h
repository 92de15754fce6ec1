#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// How a particle without a sprite is drawn.
enum class ParticleShape { Square, Circle, Star, Confetti };

// Written by name in scene files: "Square", "Circle", "Star", "Confetti".
template <>
struct FieldCodec<ParticleShape> {
  static void Read(const nlohmann::json& j, ParticleShape& shape, LoadContext& ctx, const std::string& where);
  static nlohmann::json Write(const ParticleShape& shape);
  static void Remap(ParticleShape&, const ObjectMapper&) {}
};

struct Particle {
  Vec2 position;  // world units
  Vec2 velocity;  // world units per second
  float age = 0;
  float lifetime = 0;
  float angle = 0;         // degrees
  float spinRate = 0;      // degrees per second
  float flutterPhase = 0;  // radians; confetti turns over as it falls
  Color color;
};

// A burst emitter. Play throws `burstCount` particles from the object's world position; they then
// fly in the world on their own (moving the object does not drag them along), fall, change size and
// fade, drawn as simple shapes or as a sprite.
class ParticleSystem : public ComponentOf<ParticleSystem, Behaviour>, public WorldDrawable {
 public:
  static constexpr std::string_view kTypeName = "ParticleSystem";

  int burstCount = 20;
  float lifetime = 1;        // seconds
  float lifetimeJitter = 0;  // seconds either way
  float speed = 2;           // world units per second
  float speedJitter = 0;
  float direction = 90;  // degrees, 0 = right, 90 = up
  float spread = 360;    // degrees around `direction`
  float gravity = 0;     // world units/s² along y; negative falls
  float startSize = 0.2f;
  float endSize = 0.2f;
  float spin = 0;             // degrees per second at most, either way
  std::vector<Color> colors;  // one at random per particle; none: white
  ParticleShape shape = ParticleShape::Square;
  SpriteHandle sprite;  // drawn instead of the shape when set
  int sortingOrder = 0;
  bool playOnAwake = false;
  bool loop = false;  // bursts again every `lifetime`
  bool fadeOut = true;

  // A new burst now; particles still in the air are removed first.
  void Play();
  // No more bursts; particles in the air finish their flight.
  void Stop();
  // True while particles live, and while a looping system is between bursts.
  bool IsPlaying() const;
  // Removes every particle at once and stops.
  void Clear();
  const std::vector<Particle>& Particles() const { return flight_.particles; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  const MethodTableBase* Methods() const override;

  int SortingOrder() const override { return sortingOrder; }
  bool IsVisible() const override { return !flight_.particles.empty(); }
  void Draw(DrawContext& context) const override;

 private:
  // What is in the air; a copy of the component (an instantiated object) starts empty.
  struct Flight {
    Flight() = default;
    Flight(const Flight&) {}
    Flight& operator=(const Flight&) = delete;
    std::vector<Particle> particles;
    float sinceBurst = 0;
    bool rebursting = false;
    bool awoken = false;
  };

  size_t MostAlive() const;
  void EmitBurst();
  Particle NewParticle(Vec2 origin) const;
  void Advance(float dt);
  void DrawParticle(DrawContext& context, const Particle& particle) const;

  Flight flight_;
};

}  // namespace engine
