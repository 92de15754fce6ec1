#include "engine/scene/FieldCodec.h"

#include <charconv>

namespace engine {

namespace {
bool ParseHexColor(std::string_view text, Color& c) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data() + 1 + i * 2, text.data() + 3 + i * 2, value, 16);
    if (ec != std::errc() || end != text.data() + 3 + i * 2) return false;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  c = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}
}  // namespace

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& c, LoadContext& ctx, const std::string& where) {
  if (j.is_string()) {
    if (!ParseHexColor(j.get<std::string>(), c)) ctx.Fail(where + ": bad colour " + j.dump());
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ctx.Fail(where + ": expected [r, g, b, a] or \"#RRGGBB\"");
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) ctx.Fail(where + ": expected numbers");
    ch[i] = j[i].get<float>();
  }
  c = {ch[0], ch[1], ch[2], ch[3]};
}

void FieldCodec<GameObject*>::Read(const nlohmann::json& j, GameObject*& value, LoadContext& ctx,
                                   const std::string& where) {
  value = nullptr;
  if (j.is_null()) return;
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) ctx.Fail(where + ": expected {\"ref\": \"Name\"}");
  ctx.pendingReferences.push_back([&value, &ctx, where, name = j["ref"].get<std::string>()](const ObjectResolver& find) {
    value = find(name);
    if (!value) ctx.Fail(where + ": no object \"" + name + "\"");
  });
}

nlohmann::json FieldCodec<GameObject*>::Write(GameObject* const& value) {
  return value ? nlohmann::json{{"ref", value->name}} : nlohmann::json();
}

}  // namespace engine
