#pragma once
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/scene/LoadContext.h"

namespace engine {

// How one field type is read from a scene file, written for dumps, and re-pointed in a copy.
// Types with their own codec specialise it next to their declaration.
template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
// A value quoted in a message, cut short so a huge one cannot flood the log.
std::string Quote(const nlohmann::json& j);

// A JSON number as T, refused when it is not a number of that kind or does not fit T.
template <class T>
T ReadNumber(const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
  if (std::is_integral_v<T> ? !j.is_number_integer() : !j.is_number()) ctx.Fail(where + ": wrong kind of value " + Quote(j));
  if constexpr (std::is_integral_v<T>) {
    bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                                       : j.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                             j.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<T>::max());
    if (!fits) ctx.Fail(where + ": " + Quote(j) + " does not fit a whole number field");
  } else {
    double value = j.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
      ctx.Fail(where + ": " + Quote(j) + " is out of range");
  }
  return j.get<T>();
}

template <size_t N>
std::array<float, N> ReadFloats(const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
  std::array<float, N> out{};
  if (!j.is_array() || j.size() < 2 || j.size() > N) ctx.Fail(where + ": expected an array of up to " + std::to_string(N) + " numbers");
  for (size_t i = 0; i < j.size(); ++i) out[i] = ReadNumber<float>(j[i], ctx, where);
  return out;
}
}  // namespace detail

// The values a field accepts beyond what its type holds: numbers (each coordinate of a vector)
// between min and max, texts and lists up to max long. Keeps a scene that loads also drawable.
struct FieldRange {
  double min;
  double max;

  void Check(double value, LoadContext& ctx, const std::string& where) const;
  void Check(const Vec2& v, LoadContext& ctx, const std::string& where) const;
  void Check(const Vec3& v, LoadContext& ctx, const std::string& where) const;
  void Check(const std::string& text, LoadContext& ctx, const std::string& where) const;
  template <class T>
  void Check(const std::vector<T>& list, LoadContext& ctx, const std::string& where) const {
    if (static_cast<double>(list.size()) > max) ctx.Fail(where + ": more than " + std::to_string(static_cast<long long>(max)) + " entries");
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_same_v<T, std::string>>> {
  static void Read(const nlohmann::json& j, T& value, LoadContext& ctx, const std::string& where) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
      if (std::is_same_v<T, bool> ? !j.is_boolean() : !j.is_string()) ctx.Fail(where + ": wrong kind of value " + detail::Quote(j));
      value = j.get<T>();
    } else {
      value = detail::ReadNumber<T>(j, ctx, where);
    }
  }
  static nlohmann::json Write(const T& value) { return value; }
  static void Remap(T&, const ObjectMapper&) {}
};

template <>
struct FieldCodec<Vec2> {
  static void Read(const nlohmann::json& j, Vec2& v, LoadContext& ctx, const std::string& where) {
    auto f = detail::ReadFloats<2>(j, ctx, where);
    v = {f[0], f[1]};
  }
  static nlohmann::json Write(const Vec2& v) { return {v.x, v.y}; }
  static void Remap(Vec2&, const ObjectMapper&) {}
};

template <>
struct FieldCodec<Vec3> {
  static void Read(const nlohmann::json& j, Vec3& v, LoadContext& ctx, const std::string& where) {
    auto f = detail::ReadFloats<3>(j, ctx, where);
    v = {f[0], f[1], f[2]};
  }
  static nlohmann::json Write(const Vec3& v) { return {v.x, v.y, v.z}; }
  static void Remap(Vec3&, const ObjectMapper&) {}
};

// Colours are written [r, g, b, a] from 0 to 1, or as "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static void Read(const nlohmann::json& j, Color& c, LoadContext& ctx, const std::string& where);
  static nlohmann::json Write(const Color& c) { return {c.r, c.g, c.b, c.a}; }
  static void Remap(Color&, const ObjectMapper&) {}
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const nlohmann::json& j, E& value, LoadContext& ctx, const std::string& where) {
    if (!j.is_number_integer()) ctx.Fail(where + ": expected an integer code");
    value = static_cast<E>(detail::ReadNumber<int>(j, ctx, where));
  }
  static nlohmann::json Write(const E& value) { return static_cast<int>(value); }
  static void Remap(E&, const ObjectMapper&) {}
};

// A reference to another object: {"ref": "Name"} or {"ref": "Parent/Child"}; null for none.
template <>
struct FieldCodec<GameObject*> {
  static void Read(const nlohmann::json& j, GameObject*& value, LoadContext& ctx, const std::string& where);
  static nlohmann::json Write(GameObject* const& value);
  static void Remap(GameObject*& value, const ObjectMapper& map) {
    if (value) value = map(value);
  }
};

// A reference to a component of another object: the same notation; the object must carry one.
template <class C>
struct FieldCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static void Read(const nlohmann::json& j, C*& value, LoadContext& ctx, const std::string& where) {
    value = nullptr;
    if (j.is_null()) return;
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) ctx.Fail(where + ": expected {\"ref\": \"Name\"}");
    ctx.pendingReferences.push_back([&value, &ctx, where, name = j.at("ref").get<std::string>()](const ObjectResolver& find) {
      GameObject* target = find(name);
      value = target ? target->GetComponent<C>() : nullptr;
      if (!value) ctx.Fail(where + ": \"" + name + "\" has no " + std::string(C::kTypeName));
    });
  }
  static nlohmann::json Write(C* const& value) {
    return value ? FieldCodec<GameObject*>::Write(&value->gameObject()) : nlohmann::json();
  }
  static void Remap(C*& value, const ObjectMapper& map) {
    if (!value) return;
    GameObject* copy = map(&value->gameObject());
    if (copy != &value->gameObject()) value = copy->GetComponent<C>();
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& j, std::vector<T>& values, LoadContext& ctx, const std::string& where) {
    if (!j.is_array()) ctx.Fail(where + ": expected an array");
    // Elements are read in place: pending references point into the vector, so it must not grow afterwards.
    values.clear();
    values.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      FieldCodec<T>::Read(j[i], values[i], ctx, where + "[" + std::to_string(i) + "]");
  }
  static nlohmann::json Write(const std::vector<T>& values) {
    nlohmann::json out = nlohmann::json::array();
    for (const T& v : values) out.push_back(FieldCodec<T>::Write(v));
    return out;
  }
  static void Remap(std::vector<T>& values, const ObjectMapper& map) {
    for (T& v : values) FieldCodec<T>::Remap(v, map);
  }
};

}  // namespace engine
