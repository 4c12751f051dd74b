#pragma once
// Bit tests on enum values, compared as unsigned 64-bit numbers.
#include <cstdint>
#include <type_traits>

namespace Zindle::Table {

struct FlagExtensions {
  // True when every bit of `flag` is set in `value`.
  template <class E>
  requires std::is_enum_v<E>
  static bool IsSet(E value, E flag) {
    const auto bits = static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(flag));
    return (static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(value)) & bits) == bits;
  }
};

}  // namespace Zindle::Table
