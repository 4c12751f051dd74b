#pragma once
// Remote calls, declared once per component class in its ZCLASS:
//   ZCLASS(Unit, Component, RPCS(RPC("R5", &Unit::OnTransform)))
// The method's parameters (before an optional last `const NetworkMessageInfo&`)
// are the call's arguments, each one kind of room Value: bool, uint8_t, int32_t,
// int64_t, float, double, std::string, Vector3, Quaternion (by value or const&).
// A network view runs a call on each component of its object whose class, or a
// registered base, declares its name, with the arguments decoded by the declared
// types; arguments that do not fit are dropped. Senders name the method, and
// their arguments are converted to the declared types at compile time:
//   view->RPC(&Unit::OnTransform, position, rotation);
// Process-wide like TypeRegistry: filled at static initialisation, read after.
#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/room/Value.h"

namespace platform::room {

struct NetworkMessageInfo;

template <class T>
concept RemoteCallArgument = std::same_as<T, bool> || std::same_as<T, uint8_t> || std::same_as<T, int32_t> ||
    std::same_as<T, int64_t> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string> ||
    std::same_as<T, platform::Vector3> || std::same_as<T, platform::Quaternion>;

struct RemoteCallInfo {
  std::type_index owner;  // the declaring class
  std::string name;       // "R5"
  std::vector<ValueType> parameters;
  // Runs the call on `target` (an `owner`); false when `args` do not fit.
  std::function<bool(Component& target, const std::vector<Value>& args, const NetworkMessageInfo& info)> invoke;
  std::type_index methodType;  // of the member pointer
  std::any method;             // the member pointer, to find the call when sending
};

namespace detail {

template <class Tuple, class Indices>
struct DecayedPrefix;
template <class Tuple, std::size_t... I>
struct DecayedPrefix<Tuple, std::index_sequence<I...>> {
  using type = std::tuple<std::remove_cvref_t<std::tuple_element_t<I, Tuple>>...>;
};

// The sent parameter types of a handler taking P..., and whether it also takes the message info.
template <class... P>
struct CallShape {
  static constexpr std::size_t kAll = sizeof...(P);
  static constexpr bool kTakesInfo = [] {
    if constexpr (kAll == 0) {
      return false;
    } else {
      return std::is_same_v<std::tuple_element_t<kAll - 1, std::tuple<P...>>, const NetworkMessageInfo&>;
    }
  }();
  using Sent = typename DecayedPrefix<std::tuple<P...>, std::make_index_sequence<kTakesInfo ? kAll - 1 : kAll>>::type;
  static constexpr std::size_t kSent = std::tuple_size_v<Sent>;
};

template <class T>
ValueType KindOf() {
  return Value(T{}).type();
}

template <class T, class C, class... P>
bool InvokeCall(void (C::*method)(P...), Component& target, const std::vector<Value>& args,
                const NetworkMessageInfo& info) {
  using Shape = CallShape<P...>;
  using Sent = typename Shape::Sent;
  if (args.size() != Shape::kSent) return false;
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    std::tuple<const std::tuple_element_t<I, Sent>*...> typed{args[I].template Get<std::tuple_element_t<I, Sent>>()...};
    if (((std::get<I>(typed) == nullptr) || ...)) return false;
    C& self = static_cast<C&>(dynamic_cast<T&>(target));
    if constexpr (Shape::kTakesInfo) {
      (self.*method)(*std::get<I>(typed)..., info);
    } else {
      (self.*method)(*std::get<I>(typed)...);
    }
    return true;
  }
  (std::make_index_sequence<Shape::kSent>{});
}

// The arguments of a call to a handler taking P..., converted to its declared types.
template <class... P, class... A>
std::vector<Value> EncodeCall(A&&... args) {
  using Sent = typename CallShape<P...>::Sent;
  static_assert(sizeof...(A) == std::tuple_size_v<Sent>, "RPC: the remote call takes another number of arguments");
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    static_assert((std::is_convertible_v<A&&, std::tuple_element_t<I, Sent>> && ...),
                  "RPC: an argument does not convert to the declared parameter type");
    return std::vector<Value>{Value(static_cast<std::tuple_element_t<I, Sent>>(std::forward<A>(args)))...};
  }
  (std::index_sequence_for<A...>{});
}

}  // namespace detail

class RemoteCalls {
 public:
  // Declares `method` as the remote call `name` of class Owner (a component);
  // false when Owner already declares that name.
  template <class Owner, class C, class... P>
  static bool Register(std::string_view name, void (C::*method)(P...)) {
    static_assert(std::is_base_of_v<Component, Owner>, "remote calls are methods of components");
    static_assert(std::is_base_of_v<C, Owner>, "the method is not one of the class's");
    using Sent = typename detail::CallShape<P...>::Sent;
    std::vector<ValueType> parameters;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      static_assert((RemoteCallArgument<std::tuple_element_t<I, Sent>> && ...),
                    "a remote call's parameters are bool, uint8_t, int32_t, int64_t, float, double, "
                    "std::string, Vector3 or Quaternion");
      (parameters.push_back(detail::KindOf<std::tuple_element_t<I, Sent>>()), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<Sent>>{});
    return Add(
        RemoteCallInfo{typeid(Owner), std::string(name), std::move(parameters),
                       [method](Component& target, const std::vector<Value>& args, const NetworkMessageInfo& info) {
                         return detail::InvokeCall<Owner>(method, target, args, info);
                       },
                       typeid(method), method});
  }

  // The call `name` declared by `type` or, nearest first, by its registered bases.
  static const RemoteCallInfo* Find(std::type_index type, std::string_view name);

  // The declaration of `method` (the first, when declared under several names).
  template <class C, class... P>
  static const RemoteCallInfo* FindMethod(void (C::*method)(P...)) {
    using Method = void (C::*)(P...);
    return FirstWithMethodType(
        typeid(method),
        [](const RemoteCallInfo& info, const void* wanted) {
          return *std::any_cast<Method>(&info.method) == *static_cast<const Method*>(wanted);
        },
        &method);
  }

  // "R5(Vector3, Quaternion)", for messages.
  static std::string Signature(const RemoteCallInfo& info);

 private:
  static bool Add(RemoteCallInfo info);
  // The first call declared with a method of this type that `matches` `wanted`.
  static const RemoteCallInfo* FirstWithMethodType(std::type_index methodType,
                                                   bool (*matches)(const RemoteCallInfo&, const void* wanted),
                                                   const void* wanted);
};

}  // namespace platform::room
