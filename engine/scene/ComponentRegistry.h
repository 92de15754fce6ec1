#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"

namespace engine {

// One field of a component type as scene files name it.
struct FieldInfo {
  std::string name;
  std::function<void(const nlohmann::json&, Component&, LoadContext&, const std::string& where)> read;
  std::function<nlohmann::json(const Component&)> write;
  std::function<void(Component&, const ObjectMapper&)> remap;
};

// A component type that scene files may use, with its fields.
struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  // Run once every field is read: what no single field can check (a share of the scene's allowance).
  std::function<void(const Component&, LoadContext&, const std::string& where)> check;
  const FieldInfo* FindField(std::string_view field) const;
};

class ComponentRegistry;

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}
  template <class Owner, class F>
  ComponentTypeBuilder& Field(std::string name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    type_.fields.push_back(FieldInfo{
        std::move(name),
        [member](const nlohmann::json& j, Component& c, LoadContext& ctx, const std::string& where) {
          FieldCodec<F>::Read(j, static_cast<T&>(c).*member, ctx, where);
        },
        [member](const Component& c) { return FieldCodec<F>::Write(static_cast<const T&>(c).*member); },
        [member](Component& c, const ObjectMapper& map) { FieldCodec<F>::Remap(static_cast<T&>(c).*member, map); }});
    return *this;
  }
  // The same, refusing values outside range with a message naming the field.
  template <class Owner, class F>
  ComponentTypeBuilder& Field(std::string name, F Owner::*member, FieldRange range) {
    Field(std::move(name), member);
    FieldInfo& field = type_.fields.back();
    field.read = [read = std::move(field.read), member, range](const nlohmann::json& j, Component& c, LoadContext& ctx,
                                                                const std::string& where) {
      read(j, c, ctx, where);
      range.Check(static_cast<T&>(c).*member, ctx, where);
    };
    return *this;
  }
  // A check of the whole component once its fields are read.
  ComponentTypeBuilder& Check(std::function<void(const T&, LoadContext&, const std::string& where)> check) {
    type_.check = [check = std::move(check)](const Component& c, LoadContext& ctx, const std::string& where) {
      check(static_cast<const T&>(c), ctx, where);
    };
    return *this;
  }

 private:
  ComponentType& type_;
};

// Every component type a scene file can name, by its type name.
class ComponentRegistry {
 public:
  template <class T>
  ComponentTypeBuilder<T> Register() {
    ComponentType& type = types_[std::string(T::kTypeName)];
    type = ComponentType{std::string(T::kTypeName), [] { return std::make_unique<T>(); }, {}};
    return ComponentTypeBuilder<T>(type);
  }
  const ComponentType* Find(std::string_view name) const;

  // Reads one component entry of a scene file ({"type": ..., fields...}).
  std::unique_ptr<Component> Read(const nlohmann::json& entry, LoadContext& ctx, const std::string& where) const;
  // The fields of a component, for dumps.
  nlohmann::json Write(const Component& component) const;
  // Points a copied component's references at the copies of what they pointed at.
  void Remap(Component& component, const ObjectMapper& map) const;

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
};

ComponentRegistry& Components();

}  // namespace engine
