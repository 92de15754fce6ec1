#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/CallArg.h"

namespace engine {

class Behaviour;

// The named operations of one behaviour class: scene data, tween completions and delayed calls
// reach a behaviour only through this table, so a name the class does not list is ignored.
class MethodTableBase {
 public:
  virtual ~MethodTableBase() = default;
  // True when the name was found and called.
  virtual bool Call(Behaviour& self, std::string_view name, const CallArg& arg) const = 0;
  virtual bool Has(std::string_view name) const = 0;
};

template <class T>
class MethodTable final : public MethodTableBase {
 public:
  using Method = std::variant<void (T::*)(), void (T::*)(int), void (T::*)(float), void (T::*)(std::string)>;

  MethodTable(std::initializer_list<std::pair<const std::string, Method>> methods,
              const MethodTableBase* inherited = nullptr)
      : methods_(methods), inherited_(inherited) {}

  bool Call(Behaviour& self, std::string_view name, const CallArg& arg) const override {
    auto it = methods_.find(name);
    if (it == methods_.end()) return inherited_ && inherited_->Call(self, name, arg);
    T& target = static_cast<T&>(self);
    std::visit(
        [&](auto method) {
          using M = decltype(method);
          if constexpr (std::is_same_v<M, void (T::*)()>) (target.*method)();
          else if constexpr (std::is_same_v<M, void (T::*)(int)>) (target.*method)(CallArgAsInt(arg));
          else if constexpr (std::is_same_v<M, void (T::*)(float)>) (target.*method)(CallArgAsFloat(arg));
          else (target.*method)(CallArgAsString(arg));
        },
        it->second);
    return true;
  }

  bool Has(std::string_view name) const override {
    return methods_.contains(name) || (inherited_ && inherited_->Has(name));
  }

 private:
  std::map<std::string, Method, std::less<>> methods_;
  const MethodTableBase* inherited_;
};

}  // namespace engine
