#pragma once
#include <string>

#include "engine/core/CallArg.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class GameObject;

// One call a button makes when pressed: a named operation on a target object, with an argument.
// In scene files: {"target": {"ref": "Controller"}, "method": "Levels", "int": 7} (or "string": "...").
struct PressCall {
  GameObject* target = nullptr;
  std::string method;
  CallArg arg;

  void Invoke() const;
};

template <>
struct FieldCodec<PressCall> {
  static void Read(const nlohmann::json& j, PressCall& call, LoadContext& ctx, const std::string& where);
  static nlohmann::json Write(const PressCall& call);
  static void Remap(PressCall& call, const ObjectMapper& map) { FieldCodec<GameObject*>::Remap(call.target, map); }
};

}  // namespace engine
