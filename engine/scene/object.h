#pragma once
// The base of everything that lives in a scene, and the handles that refer to it.
// A handle tests empty once its target is destroyed, so no reference ever dangles.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct Life {
  Object* target = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object() : life_(std::make_shared<detail::Life>(detail::Life{this})) {}
  virtual ~Object() { life_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // True once destruction was asked for (the object still exists until the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }
  const std::shared_ptr<detail::Life>& life() const { return life_; }

 private:
  friend class World;
  std::shared_ptr<detail::Life> life_;
  bool destroyRequested_ = false;
};

// A reference to an object or component that becomes empty when its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : life_(target ? static_cast<const Object*>(target)->life() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ && life_->target ? static_cast<T*>(life_->target) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { life_.reset(); }

 private:
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
