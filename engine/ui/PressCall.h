#pragma once
#include <string>

#include "engine/core/CallArg.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class GameObject;

// One call a button makes when pressed: a named operation on a target object, with an argument.
// In scene files: {"target": {"ref": "Controller"}, "method": "Levels", "int": 7} (or "string": "...").
struct PressCall {
  PressCall() = default;
  PressCall(GameObject* to, std::string name, CallArg argument)
      : target(to), method(std::move(name)), arg(std::move(argument)) {}

  GameObject* target = nullptr;
  std::string method;
  CallArg arg;

  // Calls the method, unless the target has been destroyed or freed since the call was wired.
  void Invoke() const;
  // Remembers the target so that a freed one is noticed (done once its reference is resolved).
  void Bind();

 private:
  ObjectHandle boundTarget_;
  GameObject* bound_ = nullptr;
};

template <>
struct FieldCodec<PressCall> {
  static void Read(const nlohmann::json& j, PressCall& call, LoadContext& ctx, const std::string& where);
  static nlohmann::json Write(const PressCall& call);
  static void Remap(PressCall& call, const ObjectMapper& map) { FieldCodec<GameObject*>::Remap(call.target, map); }
};

}  // namespace engine
