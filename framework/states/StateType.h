#pragma once
// StateType: a state class named at run time, the way requests, history
// records and events ("OnUnitState") carry it. It knows the class's identity,
// how to construct one and whether an instance is of it or of a subclass.
// A default-constructed StateType is "no type" (reads false).
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Zindle {

class IFiniteState;

class StateType {
 public:
  StateType() = default;

  template <class T>
  static StateType Of() {
    static_assert(std::is_base_of_v<IFiniteState, T>, "a state type derives from FiniteState<TOwner>");
    StateType type;
    type.info_ = &typeid(T);
    // An abstract base names a family for type tests; only concrete classes are made.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      type.create_ = []() -> IFiniteState* { return new T(); };
    type.isSameOrSubclass_ = [](const IFiniteState* s) { return dynamic_cast<const T*>(s) != nullptr; };
    return type;
  }
  // The exact run-time type of an instance, without a factory.
  static StateType IdOf(const IFiniteState& state);

  explicit operator bool() const { return info_ != nullptr; }
  std::type_index id() const { return info_ ? std::type_index(*info_) : std::type_index(typeid(void)); }
  // The full name ("Zindle.SceneLoadState"); "" for no type.
  std::string name() const;

  // Exact: the instance's run-time type is this very class.
  bool IsExactTypeOf(const IFiniteState* state) const;
  // Same or subclass: the instance is of this class or derives from it.
  bool IsSameOrSubclassOf(const IFiniteState* state) const {
    return state && isSameOrSubclass_ && isSameOrSubclass_(state);
  }

  // A new instance, or null when the class cannot be made (abstract, no
  // default constructor, or a type read from an instance).
  IFiniteState* Create() const { return create_ ? create_() : nullptr; }

  friend bool operator==(const StateType& a, const StateType& b) { return a.id() == b.id(); }

 private:
  const std::type_info* info_ = nullptr;
  IFiniteState* (*create_)() = nullptr;
  bool (*isSameOrSubclass_)(const IFiniteState*) = nullptr;
};

}  // namespace Zindle
