#pragma once
// EventParam<T1..T6>: the tuples events and state requests carry, held as
// immutable shared copies whose run-time type is exactly the closed tuple type
// (EventParam<Derived*> is not EventParam<Base*>, nor <int, bool> <int>).
// CreateEventParam makes one; WrapEventParam is the one-value send rule.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/events/EventParamAllocator.h"
#include "framework/events/IEventParam.h"

namespace Zindle {

template <class... Ts>
class EventParam;  // one to six items

template <class T1>
class EventParam<T1> : public IEventParam {
 public:
  explicit EventParam(T1 i1) : item1(std::move(i1)) {}
  int Length() const override { return 1; }
  const T1 item1;
};

template <class T1, class T2>
class EventParam<T1, T2> : public IEventParam {
 public:
  EventParam(T1 i1, T2 i2) : item1(std::move(i1)), item2(std::move(i2)) {}
  int Length() const override { return 2; }
  const T1 item1;
  const T2 item2;
};

template <class T1, class T2, class T3>
class EventParam<T1, T2, T3> : public IEventParam {
 public:
  EventParam(T1 i1, T2 i2, T3 i3) : item1(std::move(i1)), item2(std::move(i2)), item3(std::move(i3)) {}
  int Length() const override { return 3; }
  const T1 item1;
  const T2 item2;
  const T3 item3;
};

template <class T1, class T2, class T3, class T4>
class EventParam<T1, T2, T3, T4> : public IEventParam {
 public:
  EventParam(T1 i1, T2 i2, T3 i3, T4 i4)
      : item1(std::move(i1)), item2(std::move(i2)), item3(std::move(i3)), item4(std::move(i4)) {}
  int Length() const override { return 4; }
  const T1 item1;
  const T2 item2;
  const T3 item3;
  const T4 item4;
};

template <class T1, class T2, class T3, class T4, class T5>
class EventParam<T1, T2, T3, T4, T5> : public IEventParam {
 public:
  EventParam(T1 i1, T2 i2, T3 i3, T4 i4, T5 i5)
      : item1(std::move(i1)), item2(std::move(i2)), item3(std::move(i3)), item4(std::move(i4)), item5(std::move(i5)) {}
  int Length() const override { return 5; }
  const T1 item1;
  const T2 item2;
  const T3 item3;
  const T4 item4;
  const T5 item5;
};

template <class T1, class T2, class T3, class T4, class T5, class T6>
class EventParam<T1, T2, T3, T4, T5, T6> : public IEventParam {
 public:
  EventParam(T1 i1, T2 i2, T3 i3, T4 i4, T5 i5, T6 i6)
      : item1(std::move(i1)),
        item2(std::move(i2)),
        item3(std::move(i3)),
        item4(std::move(i4)),
        item5(std::move(i5)),
        item6(std::move(i6)) {}
  int Length() const override { return 6; }
  const T1 item1;
  const T2 item2;
  const T3 item3;
  const T4 item4;
  const T5 item5;
  const T6 item6;
};

namespace detail {

template <class T>
struct IsCharText
    : std::bool_constant<std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>> {};

// The item type a value is held as: text is always a std::string, so that
// a literal and a string read back alike.
template <class T>
using EventItem = std::conditional_t<IsCharText<T>::value, std::string, std::decay_t<T>>;

template <class T>
struct IsParamPointer : std::false_type {};
template <class P>
struct IsParamPointer<std::shared_ptr<P>> : std::is_base_of<IEventParam, std::remove_cv_t<P>> {};

}  // namespace detail

// The tuple of the items in order, as a shared immutable copy.
template <class... Ts>
std::shared_ptr<const EventParam<detail::EventItem<Ts>...>> CreateEventParam(Ts... items) {
  static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 6, "event tuples have one to six items");
  using Tuple = EventParam<detail::EventItem<Ts>...>;
  return std::allocate_shared<Tuple>(detail::EventParamAllocator<Tuple>(), detail::EventItem<Ts>(std::move(items))...);
}

// The one-value send rule: null (nullptr, a null pointer) gives no
// parameters; a ready tuple (any shared EventParam or IEventParam) is used
// unchanged; any other value becomes the one-item tuple of T1, the static type
// at the call (WrapEventParam<Base*>(derived) gives EventParam<Base*>).
template <class T1>
EventParamPtr WrapEventParam(const T1& value) {
  using V = std::remove_cvref_t<T1>;
  if constexpr (std::is_same_v<V, std::nullptr_t>) {
    return nullptr;
  } else if constexpr (detail::IsParamPointer<V>::value) {
    return value;
  } else if constexpr (std::is_base_of_v<IEventParam, V>) {
    // A tuple passed by value keeps its exact type.
    return std::allocate_shared<V>(detail::EventParamAllocator<V>(), value);
  } else if constexpr (std::is_array_v<V>) {
    return CreateEventParam<std::decay_t<const V>>(value);
  } else if constexpr (std::is_pointer_v<V>) {
    static_assert(!std::is_base_of_v<IEventParam, std::remove_cv_t<std::remove_pointer_t<V>>>,
                  "pass a ready tuple as its shared EventParamPtr");
    if (value == nullptr) return nullptr;
    return CreateEventParam<V>(value);
  } else {
    return CreateEventParam<V>(value);
  }
}

}  // namespace Zindle
