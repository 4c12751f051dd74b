#pragma once
// Callbacks bound to their owner. A reply, event handler or delayed call that
// names its owner (an engine object, or a plain object's Lifetime) is dropped
// once that owner is destroyed: nothing runs, so no caller keeps a handle by
// hand and none can dangle. An ownerless callback always runs; it is for work
// nothing in a world owns (a test's probe, a process-wide service).
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace platform {

// The life of a plain (non-engine) object for the callbacks it hands out: a
// member that reads dead from its holder's destruction on. A copied holder
// gets a life of its own.
class Lifetime {
 public:
  Lifetime() : line_(std::make_shared<detail::Lifeline>()) {}
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() { line_->alive = false; }

 private:
  friend class Owner;
  std::shared_ptr<detail::Lifeline> line_;
};

// Who a callback belongs to: an engine object, a Lifetime, or nobody.
class Owner {
 public:
  Owner() = default;  // nobody: always alive
  Owner(std::nullptr_t) {}
  // Null means nobody; an object destroyed but not yet freed reads dead at once.
  Owner(const Object* object) : object_(object), line_(object ? object->lifeline_ : nullptr) {}
  Owner(const Lifetime& lifetime) : line_(lifetime.line_) {}

  bool owned() const { return line_ != nullptr; }
  bool alive() const { return !line_ || line_->alive; }
  // The engine object while it lives; null for nobody, a Lifetime or a dead owner.
  const Object* object() const { return alive() ? object_ : nullptr; }

 private:
  const Object* object_ = nullptr;
  std::shared_ptr<detail::Lifeline> line_;
};

// What an owner-bound form accepts as its owner: `this` of an engine object,
// a Lifetime, or an Owner.
template <class O>
concept OwnerLike = std::convertible_to<O, Owner>;

template <class Signature>
class OwnerBound;

// A callback and its owner; calling it does nothing once the owner is gone.
// Converts from any callable (ownerless), so it stands where a std::function
// did; `{owner, callable}` and `{this, &T::Method}` name the owner.
template <class... Args>
class OwnerBound<void(Args...)> {
 public:
  OwnerBound() = default;
  OwnerBound(std::nullptr_t) {}
  template <class F>
  requires(!std::same_as<std::remove_cvref_t<F>, OwnerBound> && !std::same_as<std::remove_cvref_t<F>, std::nullptr_t> &&
           std::is_invocable_v<F&, Args...>) OwnerBound(F&& callable)
      : fn_(std::forward<F>(callable)) {}

  template <class F>
  requires(std::is_invocable_v<F&, Args...>) OwnerBound(Owner owner, F&& callable)
      : owner_(std::move(owner)), fn_(std::forward<F>(callable)) {}
  OwnerBound(Owner owner, std::nullptr_t) : owner_(std::move(owner)) {}

  // A member function of `owner`, which must be an engine object. The raw
  // pointer is only used while the owner's lifeline says it lives.
  template <class T, class M>
  requires(std::is_member_function_pointer_v<M>&& std::derived_from<T, Object>&& std::is_invocable_v<M, T*, Args...>)
      OwnerBound(T* owner, M method)
      : owner_(owner) {
    if (owner && method)
      fn_ = [owner, method](Args... args) { std::invoke(method, owner, std::forward<Args>(args)...); };
  }

  // A callback is there and its owner (if any) lives.
  explicit operator bool() const { return fn_ && owner_.alive(); }
  const Owner& owner() const { return owner_; }

  void operator()(Args... args) const {
    if (*this) fn_(std::forward<Args>(args)...);
  }

 private:
  Owner owner_;
  std::function<void(Args...)> fn_;
};

}  // namespace platform
