#pragma once
#include <memory>

namespace engine {

class GameObject;

// A reference to an object that knows when the object is gone: Get() gives null after it has
// been freed, so a button wired to an object of an earlier scene never calls freed memory.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  explicit ObjectHandle(std::weak_ptr<GameObject* const> ref) : ref_(std::move(ref)) {}
  GameObject* Get() const {
    auto alive = ref_.lock();
    return alive ? *alive : nullptr;
  }

 private:
  std::weak_ptr<GameObject* const> ref_;
};

}  // namespace engine
