/*
 * Guards a button's call against a target that has gone, and converts the call to and from scene
 * JSON. Read fills in the target but does not bind it, so Bind has to follow once the reference is
 * resolved. Invoke then reaches the target through the handle.
 */
#include "engine/ui/PressCall.h"

#include "engine/core/GameObject.h"

namespace engine {

void PressCall::Bind() {
  // Lets Invoke see whether target was changed after binding by comparing pointers, without
  // touching the object.
  bound_ = target;
  boundTarget_ = target ? target->Handle() : ObjectHandle();
}

void PressCall::Invoke() const {
  // A target set after Bind (by code) is taken as it is; a bound one must still be alive.
  GameObject* live = target == bound_ ? boundTarget_.Get() : target;
  if (live && !live->IsDestroyed()) live->SendMessage(method, arg);
}

void FieldCodec<PressCall>::Read(const nlohmann::json& j, PressCall& call, LoadContext& ctx, const std::string& where) {
  if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string())
    ctx.Fail(where + ": a press call needs a \"target\" and a \"method\"");
  // A misspelt key is reported here rather than silently ignored.
  for (const auto& [key, value] : j.items())
    if (key != "target" && key != "method" && key != "int" && key != "string")
      ctx.Fail(where + ": unknown press call field \"" + key + "\"");
  FieldCodec<GameObject*>::Read(j["target"], call.target, ctx, where + ".target");
  call.method = j["method"].get<std::string>();
  // "int" wins when both keys are present; with neither, arg keeps the value it had.
  if (j.contains("int")) {
    if (!j["int"].is_number_integer()) ctx.Fail(where + ".int: expected an integer");
    call.arg = j["int"].get<int>();
  } else if (j.contains("string")) {
    if (!j["string"].is_string()) ctx.Fail(where + ".string: expected a string");
    call.arg = j["string"].get<std::string>();
  }
}

nlohmann::json FieldCodec<PressCall>::Write(const PressCall& call) {
  nlohmann::json out{{"target", FieldCodec<GameObject*>::Write(call.target)}, {"method", call.method}};
  if (auto* i = std::get_if<int>(&call.arg)) out["int"] = *i;
  if (auto* s = std::get_if<std::string>(&call.arg)) out["string"] = *s;
  return out;
}

}  // namespace engine
