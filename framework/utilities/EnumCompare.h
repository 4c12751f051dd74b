#pragma once
// Hash and equality for enum-keyed hash maps by the enum's integer value
// (aliases of one value are one key). Use it as both Hash and Eq. A second,
// identical copy lives in the global namespace for the units' ability data.
#include <cstddef>
#include <type_traits>

namespace Zindle {

template <class T>
requires std::is_enum_v<T>
struct EnumCompare {
  using Integer = std::underlying_type_t<T>;

  bool Equals(T x, T y) const { return static_cast<Integer>(x) == static_cast<Integer>(y); }
  Integer GetHashCode(T x) const { return static_cast<Integer>(x); }

  bool operator()(T x, T y) const { return Equals(x, y); }
  std::size_t operator()(T x) const { return static_cast<std::size_t>(GetHashCode(x)); }
};

}  // namespace Zindle

template <class T>
requires std::is_enum_v<T>
struct EnumCompare : Zindle::EnumCompare<T> {
};
