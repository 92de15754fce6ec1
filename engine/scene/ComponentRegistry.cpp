/*
 * Turns scene file entries into components and back through a table of types, each holding its
 * fields' read, write and remap functions. Read looks the type up, creates the component and fills
 * it key by key; Write and Remap walk the same field list for dumps and for copies. Bad input ends
 * in ctx.Fail, which throws, so the code after it can rely on what was checked.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Read(const nlohmann::json& entry, LoadContext& ctx,
                                                   const std::string& where) const {
  if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
    ctx.Fail(where + ": a component needs a \"type\"");
  std::string typeName = entry["type"].get<std::string>();
  const ComponentType* type = Find(typeName);
  if (!type) ctx.Fail(where + ": unknown component type \"" + typeName + "\"");
  std::unique_ptr<Component> component = type->create();
  for (const auto& [key, value] : entry.items()) {
    if (key == "type") continue;
    std::string fieldWhere = where + " " + typeName + "." + key;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && key == "enabled") {
      if (!value.is_boolean()) ctx.Fail(fieldWhere + ": expected true or false");
      behaviour->SetEnabled(value.get<bool>());
      continue;
    }
    const FieldInfo* field = type->FindField(key);
    if (!field) ctx.Fail(fieldWhere + ": unknown field");
    // Reading a component reference stores the field's address in ctx.pendingReferences, so the
    // component must stay at this address until those have run.
    field->read(value, *component, ctx, fieldWhere);
  }
  // Component references are still null here, as they are resolved later.
  if (type->check) type->check(*component, ctx, where + " " + typeName);
  return component;
}

nlohmann::json ComponentRegistry::Write(const Component& component) const {
  nlohmann::json out{{"type", std::string(component.TypeName())}};
  if (auto* behaviour = dynamic_cast<const Behaviour*>(&component)) out["enabled"] = behaviour->Enabled();
  // An unregistered type still gives its type name, without fields.
  if (const ComponentType* type = Find(component.TypeName()))
    for (const FieldInfo& f : type->fields) out[f.name] = f.write(component);
  return out;
}

void ComponentRegistry::Remap(Component& component, const ObjectMapper& map) const {
  if (const ComponentType* type = Find(component.TypeName()))
    for (const FieldInfo& f : type->fields) f.remap(component, map);
}

ComponentRegistry& Components() {
  static ComponentRegistry registry;
  return registry;
}

}  // namespace engine
