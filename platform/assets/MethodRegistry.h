#pragma once
// Handler methods that object files bind by name, "UIAlertPopupView.OnConfirmClick":
// registered per component class with their parameter types, found on the named
// class or its registered bases. Process-wide like TypeRegistry (code, not
// state): filled at static init by the METHODS of a class's ZCLASS
// (platform/core/Class.h). Unknown names find null.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/Component.h"
#include "platform/core/ForEachMacro.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

struct MethodInfo {
  std::type_index owner;        // the class that registered it
  std::string name;             // "OnConfirmClick"
  std::type_index signature;    // typeid(void(Args...))
  bool (*accepts)(Component&);  // the component is an `owner`
  std::any call;                // std::function<void(Component&, Args...)>

  std::string qualifiedName() const;  // "UIAlertPopupView.OnConfirmClick"
};

class MethodRegistry {
 public:
  // Registers `method` for class Owner (by default the class that declares it).
  template <class Owner = void, class C, class... Args>
  static bool Register(std::string_view name, void (C::*method)(Args...)) {
    using T = std::conditional_t<std::is_void_v<Owner>, C, Owner>;
    static_assert(std::is_base_of_v<Component, T>, "handlers are methods of components");
    static_assert(std::is_base_of_v<C, T>, "the method is not one of the class's");
    std::function<void(Component&, Args...)> call = [method](Component& c, Args... args) {
      (static_cast<C&>(dynamic_cast<T&>(c)).*method)(std::forward<Args>(args)...);
    };
    return Add(MethodInfo{typeid(T), std::string(name), typeid(void(Args...)),
                          +[](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }, std::move(call)});
  }

  // "Class.Method", the class by its registered full or short name; the method
  // is looked up on the class, then on its registered bases, nearest first.
  static const MethodInfo* Find(std::string_view qualifiedName);
  static const MethodInfo* Find(std::type_index owner, std::string_view method);

 private:
  static bool Add(MethodInfo info);
};

}  // namespace platform

// The older form, kept while framework/ and tables/ move over to ZCLASS METHODS:
// ZREGISTER_METHOD(UIAlertPopupView, OnConfirmClick), at namespace scope in a
// .cpp file; the class must be registered by name as well (ZREGISTER_OBJECT_TYPE).
#define ZREGISTER_METHOD(T, method)                                                                                   \
  namespace {                                                                                                         \
  [[maybe_unused]] const bool ZINDLE_PP_CAT(zindleMethodRegistered_,                                                  \
                                            __COUNTER__) = ::platform::MethodRegistry::Register(#method, &T::method); \
  }
