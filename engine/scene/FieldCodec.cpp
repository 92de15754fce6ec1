/*
 * Holds the codec parts that need no template: colour parsing, range checks, quoting of bad values
 * and references between objects. Bad input is reported through ctx.Fail with the field's place in
 * the file. Object references are read in two steps, the name first and the object once a resolver
 * is at hand, so an object can refer to one that is read after it.
 */
#include "engine/scene/FieldCodec.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
using detail::Quote;

bool ParseHexColor(std::string_view text, Color& c) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  // Digit pairs start at 1, 3, 5 and 7. "#FF8000" has 7 characters, so i runs from 0 to 2 and
  // alpha keeps its 1; the pair 80 gives 128 / 255, about 0.502.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data() + 1 + i * 2, text.data() + 3 + i * 2, value, 16);
    // from_chars stops at the first non-digit without an error, so "1G" would pass as 1 if end
    // were not compared.
    if (ec != std::errc() || end != text.data() + 3 + i * 2) return false;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  c = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}
}  // namespace

std::string detail::Quote(const nlohmann::json& j) {
  std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  constexpr size_t kLongest = 60;
  return text.size() > kLongest ? text.substr(0, kLongest) + "..." : text;
}

static std::string NumberText(double value) {
  // Whole numbers print as 5 rather than 5.0; the bound keeps the cast to long long in range.
  bool whole = value == std::floor(value) && std::fabs(value) < 1e15;
  return whole ? std::to_string(static_cast<long long>(value)) : Quote(value);
}

void FieldRange::Check(double value, LoadContext& ctx, const std::string& where) const {
  // Written as a negated test so that NaN, which fails both comparisons, is refused too.
  if (!(value >= min && value <= max))
    ctx.Fail(where + ": " + NumberText(value) + " is outside " + NumberText(min) + " to " + NumberText(max));
}

void FieldRange::Check(const Vec2& v, LoadContext& ctx, const std::string& where) const {
  Check(v.x, ctx, where), Check(v.y, ctx, where);
}

void FieldRange::Check(const Vec3& v, LoadContext& ctx, const std::string& where) const {
  Check(v.x, ctx, where), Check(v.y, ctx, where), Check(v.z, ctx, where);
}

void FieldRange::Check(const std::string& text, LoadContext& ctx, const std::string& where) const {
  if (static_cast<double>(text.size()) > max)
    ctx.Fail(where + ": longer than " + std::to_string(static_cast<long long>(max)) + " characters");
}

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& c, LoadContext& ctx, const std::string& where) {
  if (j.is_string()) {
    if (!ParseHexColor(j.get<std::string>(), c)) ctx.Fail(where + ": bad colour " + detail::Quote(j));
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ctx.Fail(where + ": expected [r, g, b, a] or \"#RRGGBB\"");
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) ch[i] = detail::ReadNumber<float>(j[i], ctx, where);
  c = {ch[0], ch[1], ch[2], ch[3]};
}

void FieldCodec<GameObject*>::Read(const nlohmann::json& j, GameObject*& value, LoadContext& ctx,
                                   const std::string& where) {
  value = nullptr;
  if (j.is_null()) return;
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) ctx.Fail(where + ": expected {\"ref\": \"Name\"}");
  // The lambda keeps references to the field and the context, so both must stay in place until it
  // runs; the name and the place are copied.
  ctx.pendingReferences.push_back([&value, &ctx, where, name = j["ref"].get<std::string>()](const ObjectResolver& find) {
    value = find(name);
    if (!value) ctx.Fail(where + ": no object \"" + name + "\"");
  });
}

nlohmann::json FieldCodec<GameObject*>::Write(GameObject* const& value) {
  return value ? nlohmann::json{{"ref", value->name}} : nlohmann::json();
}

}  // namespace engine
