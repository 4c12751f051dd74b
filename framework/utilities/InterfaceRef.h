#pragma once
// InterfaceRef<I>: a weak handle to an interface. When the implementor is an
// engine object it reads null once that object is destroyed, like Ref<T>; a
// plain implementor is held as is and must outlive the handle.
#include "platform/core/Object.h"

namespace Zindle {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}
  InterfaceRef(I* target) : ptr_(target), object_(dynamic_cast<platform::Object*>(target)) {
    engineObject_ = object_.get() != nullptr;
  }

  I* get() const {
    if (engineObject_ && !object_) return nullptr;
    return ptr_;
  }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) { return a.get() == b.get(); }
  friend bool operator==(const InterfaceRef& a, const I* b) { return a.get() == b; }

 private:
  I* ptr_ = nullptr;
  platform::Ref<platform::Object> object_;
  bool engineObject_ = false;
};

}  // namespace Zindle
