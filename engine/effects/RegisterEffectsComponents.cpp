/*
 * Translates animation data and two enums between scene-file JSON and memory, and binds the JSON
 * field names of ParticleSystem and Animation to their members. Reading a clip or track hands a
 * list of Member entries to ReadMembers, which checks the object's keys and passes each value to
 * the codec of its C++ type; rules that span several values are checked after that. Problems go to
 * LoadContext::Fail with a path that grows by one step per nested value. Writing goes the other
 * way and uses the same name tables for the enums.
 */
#include "engine/effects/RegisterEffectsComponents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/effects/Animation.h"
#include "engine/effects/AnimationFields.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteField.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

// The position in the table is the enum value, so names and enumerators must keep the same order:
// swapping two names here would make existing scenes load the wrong shape without an error.
constexpr std::array<std::string_view, 4> kShapeNames{"Square", "Circle", "Star", "Confetti"};
constexpr std::array<std::string_view, 7> kPropertyNames{"PositionX", "PositionY", "RotationZ", "ScaleX",
                                                         "ScaleY",    "Alpha",     "Sprite"};

// Enums are written by name, in the order of their declaration.
template <class E, size_t N>
void ReadName(const nlohmann::json& j, E& value, const std::array<std::string_view, N>& names, LoadContext& ctx,
              const std::string& where) {
  // "Star" is found at index 2 of kShapeNames and becomes ParticleShape::Star; case counts, so
  // "star" is not found. A value that is not a string, such as the number 2, goes straight to the
  // failure below, and `value` keeps what it had.
  if (j.is_string()) {
    auto it = std::find(names.begin(), names.end(), j.get<std::string>());
    if (it != names.end()) {
      value = static_cast<E>(it - names.begin());
      return;
    }
  }
  std::string known;
  for (std::string_view name : names) known += (known.empty() ? "" : ", ") + std::string(name);
  ctx.Fail(where + ": unknown name " + detail::Quote(j) + " (one of " + known + ")");
}

// Indexes the table directly, so `value` must be one of the declared enumerators.
template <class E, size_t N>
nlohmann::json WriteName(E value, const std::array<std::string_view, N>& names) {
  return std::string(names[static_cast<size_t>(value)]);
}

// One member of an object in a scene file, read with its own codec and reported under its own name.
struct Member {
  const char* name;
  bool required;
  std::function<void(const nlohmann::json&, LoadContext&, const std::string&)> read;
};

// The reader holds a reference to `value`, so a Member must not outlive it; the lists below are
// used up within the ReadMembers call they are written in. T selects the codec.
template <class T>
Member Field(const char* name, T& value, bool required) {
  return {name, required, [&value](const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
            FieldCodec<T>::Read(j, value, ctx, where);
          }};
}

// Unknown keys are looked for first, so a misspelled optional field is reported instead of being
// silently skipped. Members are then read in the order of the list, not of the JSON, and an absent
// optional one leaves its target untouched.
void ReadMembers(const nlohmann::json& j, LoadContext& ctx, const std::string& where,
                 std::initializer_list<Member> members) {
  if (!j.is_object()) ctx.Fail(where + ": expected an object");
  for (const auto& item : j.items()) {
    const std::string& key = item.key();
    if (std::none_of(members.begin(), members.end(), [&key](const Member& m) { return key == m.name; }))
      ctx.Fail(where + ": unknown field \"" + key + "\"");
  }
  for (const Member& m : members) {
    // The contains test must come first, because operator[] on a const json may not be given a
    // missing key.
    if (j.contains(m.name)) m.read(j[m.name], ctx, where + "." + m.name);
    else if (m.required) ctx.Fail(where + ": missing \"" + m.name + "\"");
  }
}

std::string KeyWhere(const std::string& where, size_t index) { return where + ".keys[" + std::to_string(index) + "]"; }

// Keys may share a time, as only a step backwards fails: times 0, 1, 1 pass, while 0, 1, 0.5 fail
// at keys[2].
void CheckTrack(const AnimationTrack& track, LoadContext& ctx, const std::string& where) {
  for (size_t i = 1; i < track.keys.size(); ++i)
    if (track.keys[i].t < track.keys[i - 1].t) ctx.Fail(KeyWhere(where, i) + ": keys must be in time order");
  if (track.property != AnimatedProperty::Sprite) {
    if (!track.sprites.empty()) ctx.Fail(where + ".sprites: only a Sprite track has sprites");
    return;
  }
  // On a Sprite track `v` is an index into `sprites` held as a float, so it must be whole and in
  // range: with 3 sprites 0, 1 and 2 pass, while 2.5, -1 and 3 fail.
  for (size_t i = 0; i < track.keys.size(); ++i) {
    float frame = track.keys[i].v;
    if (frame != std::floor(frame) || frame < 0 || frame >= static_cast<float>(track.sprites.size()))
      ctx.Fail(KeyWhere(where, i) + ": no sprite " + nlohmann::json(frame).dump() + " in \"sprites\"");
  }
}

}  // namespace

void FieldCodec<ParticleShape>::Read(const nlohmann::json& j, ParticleShape& shape, LoadContext& ctx,
                                     const std::string& where) {
  ReadName(j, shape, kShapeNames, ctx, where);
}

nlohmann::json FieldCodec<ParticleShape>::Write(const ParticleShape& shape) { return WriteName(shape, kShapeNames); }

void FieldCodec<AnimatedProperty>::Read(const nlohmann::json& j, AnimatedProperty& property, LoadContext& ctx,
                                        const std::string& where) {
  ReadName(j, property, kPropertyNames, ctx, where);
}

nlohmann::json FieldCodec<AnimatedProperty>::Write(const AnimatedProperty& property) {
  return WriteName(property, kPropertyNames);
}

void FieldCodec<AnimationKey>::Read(const nlohmann::json& j, AnimationKey& key, LoadContext& ctx,
                                    const std::string& where) {
  auto tv = detail::ReadFloats<2>(j, ctx, where);
  key = {tv[0], tv[1]};
}

void FieldCodec<AnimationTrack>::Read(const nlohmann::json& j, AnimationTrack& track, LoadContext& ctx,
                                      const std::string& where) {
  ReadMembers(j, ctx, where,
              {Field("path", track.path, false), Field("property", track.property, true),
               Field("keys", track.keys, true), Field("sprites", track.sprites, false)});
  // Runs last because it compares property, keys and sprites with each other.
  CheckTrack(track, ctx, where);
}

nlohmann::json FieldCodec<AnimationTrack>::Write(const AnimationTrack& track) {
  nlohmann::json out{{"path", track.path},
                     {"property", FieldCodec<AnimatedProperty>::Write(track.property)},
                     {"keys", FieldCodec<std::vector<AnimationKey>>::Write(track.keys)}};
  // An empty list can be left out because Read treats "sprites" as optional.
  if (!track.sprites.empty()) out["sprites"] = FieldCodec<std::vector<SpriteHandle>>::Write(track.sprites);
  return out;
}

void FieldCodec<AnimationClip>::Read(const nlohmann::json& j, AnimationClip& clip, LoadContext& ctx,
                                     const std::string& where) {
  ReadMembers(j, ctx, where,
              {Field("name", clip.name, true), Field("length", clip.length, true), Field("loop", clip.loop, false),
               Field("tracks", clip.tracks, false)});
  // The negated test makes NaN fail too, along with 0 and negative lengths.
  if (!(clip.length > 0)) ctx.Fail(where + ".length: a clip lasts more than 0 seconds");
}

nlohmann::json FieldCodec<AnimationClip>::Write(const AnimationClip& clip) {
  // Each inner pair starts with a string, which makes nlohmann::json build an object here rather
  // than an array of arrays.
  return {{"name", clip.name},
          {"length", clip.length},
          {"loop", clip.loop},
          {"tracks", FieldCodec<std::vector<AnimationTrack>>::Write(clip.tracks)}};
}

void RegisterEffectsComponents(ComponentRegistry& registry) {
  // The strings are the keys used in scene files, so changing one cuts off scenes already written
  // with it; renaming a C++ member only needs its pointer changed here.
  registry.Register<ParticleSystem>()
      .Field("burstCount", &ParticleSystem::burstCount, FieldRange{0, 10000})
      .Field("lifetime", &ParticleSystem::lifetime, FieldRange{0, 3600})
      .Field("lifetimeJitter", &ParticleSystem::lifetimeJitter, FieldRange{-3600, 3600})
      .Field("speed", &ParticleSystem::speed)
      .Field("speedJitter", &ParticleSystem::speedJitter)
      .Field("direction", &ParticleSystem::direction)
      .Field("spread", &ParticleSystem::spread)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("spin", &ParticleSystem::spin)
      .Field("colors", &ParticleSystem::colors)
      .Field("shape", &ParticleSystem::shape)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("sortingOrder", &ParticleSystem::sortingOrder)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("loop", &ParticleSystem::loop)
      .Field("fadeOut", &ParticleSystem::fadeOut);
  registry.Register<Animation>()
      .Field("clips", &Animation::clips)
      .Field("defaultClip", &Animation::defaultClip)
      .Field("playOnAwake", &Animation::playOnAwake);
}

}  // namespace engine
