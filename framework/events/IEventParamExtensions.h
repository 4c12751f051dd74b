#pragma once
// Readers of event parameters, by exact tuple type only: IsType tests,
// TryCast copies the items out (else defaults, false), Cast copies the tuple
// and raises platform::NullReferenceError on null, platform::InvalidCastError
// on another shape; a subclass of the tuple type never matches.
#include <cstddef>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "framework/events/EventParam.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace Zindle {

template <class... Ts>
bool IsType(const IEventParam* param) {
  return param != nullptr && typeid(*param) == typeid(EventParam<Ts...>);
}
template <class... Ts>
bool IsType(const EventParamPtr& param) {
  return IsType<Ts...>(param.get());
}

template <class... Ts>
EventParam<Ts...> Cast(const IEventParam* param) {
  if (param == nullptr) throw platform::NullReferenceError("event parameters are null");
  if (!IsType<Ts...>(param))
    throw platform::InvalidCastError("event parameters are " + platform::TypeRegistry::FullName(typeid(*param)) +
                                     ", not " + platform::TypeRegistry::FullName(typeid(EventParam<Ts...>)));
  return static_cast<const EventParam<Ts...>&>(*param);
}
template <class... Ts>
EventParam<Ts...> Cast(const EventParamPtr& param) {
  return Cast<Ts...>(param.get());
}

namespace detail {

template <std::size_t I, class Tuple>
const auto& ItemAt(const Tuple& t) {
  if constexpr (I == 0)
    return t.item1;
  else if constexpr (I == 1)
    return t.item2;
  else if constexpr (I == 2)
    return t.item3;
  else if constexpr (I == 3)
    return t.item4;
  else if constexpr (I == 4)
    return t.item5;
  else
    return t.item6;
}

}  // namespace detail

// The items of a tuple of exactly the out arguments' types, in order.
template <class... Ts>
bool TryCast(const IEventParam* param, Ts&... outs) {
  static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 6, "event tuples have one to six items");
  if (!IsType<Ts...>(param)) {
    ((outs = Ts{}), ...);
    return false;
  }
  const auto& tuple = static_cast<const EventParam<Ts...>&>(*param);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    auto targets = std::tie(outs...);
    ((std::get<I>(targets) = detail::ItemAt<I>(tuple)), ...);
  }
  (std::index_sequence_for<Ts...>{});
  return true;
}
template <class... Ts>
bool TryCast(const EventParamPtr& param, Ts&... outs) {
  return TryCast(param.get(), outs...);
}

}  // namespace Zindle
