#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace idle {

// Base of everything that can be referred to weakly, or own a subscription or a routine.
class Tracked {
 public:
  Tracked() = default;
  // A copy is another object: references to the source do not follow it.
  Tracked(const Tracked&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned.
  Tracked& operator=(const Tracked&) { return *this; }

  // Expires when this object is destroyed.
  std::weak_ptr<void> Lifetime() const {
    if (!life_) life_ = std::make_shared<char>();
    return life_;
  }

 protected:
  ~Tracked() = default;

 private:
  mutable std::shared_ptr<void> life_;
};

// A weak reference: null once its object is gone. Using a null one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object) life_ = object->Lifetime();
  }

  T* Get() const { return life_.expired() ? nullptr : object_; }
  explicit operator bool() const { return !life_.expired(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) throw std::logic_error("the object referred to is gone");
    return *object_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return life_.expired(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace idle
