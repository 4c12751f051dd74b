#pragma once
// TimerCallback: a timer's callback with an identity, so a list can keep one
// copy of "the same callback": the same target and the same function (a
// member function, a free function, or a lambda by its type). A callback whose
// target is an engine object belongs to it and does nothing once it is gone;
// the Owner form binds one to any owner (a plain object's Lifetime).
// TimerCallbacks is such a list: added once, removed by identity, run from a
// snapshot so a callback may change the list while it runs.
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/OwnerBound.h"

template <class... Args>
class TimerCallback {
 public:
  TimerCallback() = default;
  TimerCallback(std::nullptr_t) {}

  TimerCallback(void (*function)(Args...)) : function_(typeid(function)) {
    if (!function) return;
    bytes_ = BytesOf(function);
    fn_ = function;
  }

  template <class T, class R>
  TimerCallback(T* target, R (T::*method)(Args...))
      : target_(target), function_(typeid(method)), bytes_(BytesOf(method)) {
    if (!target || !method) return;
    auto call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    fn_ = Bind(target, std::move(call));
  }

  template <class T, class F>
  requires(!std::is_member_function_pointer_v<std::decay_t<F>> && std::is_invocable_v<F&, Args...>)
      TimerCallback(T* target, F&& callable)
      : target_(target), function_(typeid(std::decay_t<F>)) {
    fn_ = Bind(target, std::forward<F>(callable));
  }

  template <class F>
  requires(std::is_invocable_v<F&, Args...>) TimerCallback(platform::Owner owner, const void* target, F&& callable)
      : target_(target), function_(typeid(std::decay_t<F>)), fn_(std::move(owner), std::forward<F>(callable)) {}

  // There is a function and its owner (if any) lives.
  explicit operator bool() const { return static_cast<bool>(fn_); }
  void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }

  bool SameAs(const TimerCallback& other) const {
    return target_ == other.target_ && function_ == other.function_ && bytes_ == other.bytes_;
  }

 private:
  template <class P>
  static std::string BytesOf(const P& pointer) {
    std::string bytes(sizeof(P), '\0');
    std::memcpy(bytes.data(), &pointer, sizeof(P));
    return bytes;
  }
  template <class T, class F>
  static platform::OwnerBound<void(Args...)> Bind(T* target, F&& call) {
    if constexpr (std::is_base_of_v<platform::Object, T>) {
      return platform::OwnerBound<void(Args...)>(platform::Owner(target), std::forward<F>(call));
    } else {
      return platform::OwnerBound<void(Args...)>(std::forward<F>(call));
    }
  }

  const void* target_ = nullptr;
  std::type_index function_ = typeid(void);
  std::string bytes_;
  platform::OwnerBound<void(Args...)> fn_;
};

template <class... Args>
class TimerCallbacks {
 public:
  using Callback = TimerCallback<Args...>;

  // Adds the callback unless the same one is listed; an empty one adds nothing.
  void Add(Callback callback) {
    if (!callback || Contains(callback)) return;
    list_.push_back(std::move(callback));
  }
  void Remove(const Callback& callback) {
    for (auto it = list_.begin(); it != list_.end(); ++it)
      if (it->SameAs(callback)) {
        list_.erase(it);
        return;
      }
  }
  // The list becomes this one callback, or empty.
  void Set(Callback callback) {
    list_.clear();
    Add(std::move(callback));
  }
  void Clear() { list_.clear(); }
  bool Contains(const Callback& callback) const {
    for (const Callback& c : list_)
      if (c.SameAs(callback)) return true;
    return false;
  }
  bool empty() const { return list_.empty(); }
  size_t size() const { return list_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Callback> snapshot = list_;
    for (const Callback& c : snapshot) c(args...);
  }

 private:
  std::vector<Callback> list_;
};
