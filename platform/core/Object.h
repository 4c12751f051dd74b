#pragma once
// Base of everything the engine owns and destroys (game objects, components,
// assets), and Ref<T>, the weak handle that reads null once its target is gone.
// Code that keeps an object across frames keeps a Ref, never a raw pointer.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

class World;

// Thrown by Ref<T>::operator-> on a destroyed or empty handle. The frame loop
// catches it around every engine hook, logs it and carries on, the way the
// engine reports a null reference in a script.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown by checked casts (Cast<T>) on a wrong type; caught like the above.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
struct Lifeline {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  // False once the object is destroyed (from the end of the frame of Destroy).
  bool IsAlive() const { return lifeline_->alive; }
  // The world the object was created in; null for objects made outside any.
  World* world() const { return world_; }
  // How many handles (Refs and the engine's own bookkeeping) point at this
  // object now; the resources cache uses it to tell unused assets.
  long handleCount() const { return lifeline_.use_count() - 1; }

 protected:
  Object();
  // Marks the object dead: every Ref to it reads null from now on.
  void MarkDestroyed() { lifeline_->alive = false; }
  // Called when a Destroy of a non-scene object (an asset) comes due; the
  // default marks it dead, its owner drops it.
  virtual void DestroyRequested() { MarkDestroyed(); }

 private:
  template <class T>
  friend class Ref;
  friend class Owner;
  friend class World;
  friend class GameObject;

  std::shared_ptr<detail::Lifeline> lifeline_;
  std::string name_;
  World* world_ = nullptr;
  int instanceId_ = 0;
};

// True when `o` is null or destroyed: the engine's "== null" on objects.
inline bool IsNull(const Object* o) { return o == nullptr || !o->IsAlive(); }

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : line_(other.line_), ptr_(other.ptr_) {}

  // The target, or null when empty or destroyed.
  T* get() const { return line_ && line_->alive ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) throw NullReferenceError(std::string("null reference to ") + typeid(T).name());
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    line_ = target ? static_cast<const Object*>(target)->lifeline_ : nullptr;
  }

  // Same-or-subclass conversion; an empty Ref when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // Handles compare by identity of the live target; all dead handles are equal to null.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<detail::Lifeline> line_;
  T* ptr_ = nullptr;
};

// Checked downcast that throws InvalidCastError, for code written against
// the engine's cast semantics; prefer dynamic_cast where null is an answer.
template <class T, class U>
T* Cast(U* from) {
  if (from == nullptr) return nullptr;
  T* to = dynamic_cast<T*>(from);
  if (!to) throw InvalidCastError(std::string("cannot cast ") + typeid(*from).name() + " to " + typeid(T).name());
  return to;
}

}  // namespace platform
