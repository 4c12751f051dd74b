#pragma once
// Process-wide type registry (types are code, not state): full C#-style names,
// direct bases and default factories, filled by ZCLASS (or ZREGISTER_TYPE) during
// static initialisation and only read afterwards, so lookups need no lock;
// registering while other threads look up is not supported. Unknown names find null.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/ForEachMacro.h"
#include "platform/core/FrameHooks.h"

namespace platform {

struct TypeInfo {
  // Converts a pointer to the registered type into a pointer to one direct base.
  using Upcast = void* (*)(void*);
  struct Base {
    std::type_index type;
    Upcast upcast;
  };

  std::type_index type;
  std::string fullName;   // "Zindle.GameStateManager", or bare "NetworkManager"
  std::string shortName;  // after the last dot
  std::vector<Base> bases;
  // `new T()` as a T*; null when T is abstract or not default-constructible.
  void* (*create)() = nullptr;
  // For component types: the per-frame hooks the type overrides.
  uint8_t frameHooks = kAllFrameHooks;
};

class TypeRegistry {
 public:
  // False (and the first registration kept) when T is already registered under
  // another name or the name already belongs to another type.
  template <class T, class... Bases>
  static bool Register(std::string_view fullName);

  static const TypeInfo* Find(std::type_index type);
  template <class T>
  static const TypeInfo* Find() {
    return Find(typeid(T));
  }
  // Full name first, then short name; a short name shared by several types finds null.
  static const TypeInfo* FindByName(std::string_view name);

  // A new default-constructed object of the named type as a B (the type itself or
  // a base reachable through registered bases); null when unknown, not a B or not
  // creatable. A base without a virtual destructor is only handed out for its own type.
  template <class B>
  static std::unique_ptr<B> Create(std::string_view name) {
    return Create<B>(FindByName(name));
  }
  template <class B>
  static std::unique_ptr<B> Create(std::type_index type) {
    return Create<B>(Find(type));
  }

  // True when `type` is `baseType` or derives from it along registered bases.
  static bool IsSameOrSubclass(std::type_index type, std::type_index baseType);

  // Registered names; unregistered types fall back to the demangled C++ name
  // with "::" written as "." (short name: its last part).
  static std::string FullName(std::type_index type);
  static std::string ShortName(std::type_index type);
  template <class T>
  static std::string FullName() {
    return FullName(typeid(T));
  }
  template <class T>
  static std::string ShortName() {
    return ShortName(typeid(T));
  }
  static std::string DemangledName(std::type_index type);

 private:
  static bool Add(TypeInfo info);
  // The upcasts leading from `info`'s type to `target`; false when none does.
  static bool PathTo(const TypeInfo& info, std::type_index target, std::vector<TypeInfo::Upcast>& path);

  template <class B>
  static std::unique_ptr<B> Create(const TypeInfo* info) {
    if (info == nullptr || info->create == nullptr) return nullptr;
    std::vector<TypeInfo::Upcast> path;
    if (!PathTo(*info, typeid(B), path)) return nullptr;
    // Deleting through a base without a virtual destructor would be undefined.
    if (!path.empty() && !std::has_virtual_destructor_v<B>) return nullptr;
    void* object = info->create();
    for (TypeInfo::Upcast upcast : path) object = upcast(object);
    return std::unique_ptr<B>(static_cast<B*>(object));
  }
};

template <class T, class... Bases>
bool TypeRegistry::Register(std::string_view fullName) {
  static_assert((std::is_base_of_v<Bases, T> && ...), "each listed base must be a base of T");
  static_assert(((!std::is_same_v<Bases, T>)&&...), "a type is not its own base");
  TypeInfo info{typeid(T), std::string(fullName), {}, {}, nullptr, FrameHooksOf<T>()};
  (info.bases.push_back(
       TypeInfo::Base{typeid(Bases), +[](void* p) -> void* { return static_cast<Bases*>(static_cast<T*>(p)); }}),
   ...);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.create = +[]() -> void* { return new T(); };
  }
  return Add(std::move(info));
}

}  // namespace platform

// The older form, kept for the engine roots and for code not moved over to
// ZCLASS (platform/core/Class.h), which registers a class with its fields:
// ZREGISTER_TYPE(GameStateManager, "Zindle.GameStateManager", ManagerBase)
// At namespace scope in a .cpp file (executables keep every object file of our
// libraries). A template type with commas needs an alias first.
#define ZREGISTER_TYPE(T, fullName, ...)                                          \
  namespace {                                                                     \
  [[maybe_unused]] const bool ZINDLE_PP_CAT(zindleTypeRegistered_, __COUNTER__) = \
      ::platform::TypeRegistry::Register<T __VA_OPT__(, ) __VA_ARGS__>(fullName); \
  }
