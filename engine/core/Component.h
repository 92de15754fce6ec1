#pragma once
#include <memory>
#include <string_view>
#include <type_traits>

namespace engine {

class Behaviour;
class GameObject;
class WorldDrawable;

// Anything attached to a game object. Copyable so that an object can be instantiated.
class Component {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  bool IsDestroyed() const { return destroyed_; }
  virtual std::string_view TypeName() const = 0;
  virtual std::unique_ptr<Component> Clone() const = 0;
  // This component as something the camera draws in the world, else null. The renderer asks every
  // component of the scene each frame; a virtual call costs far less than a cross-cast.
  virtual const WorldDrawable* AsWorldDrawable() const = 0;
  // This component as a behaviour, else null: the scene asks every component each frame too.
  virtual Behaviour* AsBehaviour() { return nullptr; }

 protected:
  Component() = default;
  Component(const Component&) : owner_(nullptr), destroyed_(false) {}
  Component& operator=(const Component&) = delete;
  // Null until the component is added to an object.
  GameObject* Owner() const { return owner_; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool destroyed_ = false;
};

// Supplies the copy, the type name and the drawable test of a concrete component:
// `class Sprite : public ComponentOf<Sprite>`, with `static constexpr std::string_view kTypeName = "Sprite";`.
template <class Self, class Base = Component>
class ComponentOf : public Base {
 public:
  std::string_view TypeName() const override { return Self::kTypeName; }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  // Worked out from the class, so a new drawable cannot be left out of the world. WorldDrawable
  // only has to be complete for the classes that derive from it.
  const WorldDrawable* AsWorldDrawable() const override {
    if constexpr (std::is_base_of_v<WorldDrawable, Self>)
      return static_cast<const Self*>(this);
    else
      return nullptr;
  }
};

}  // namespace engine
