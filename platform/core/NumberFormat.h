#pragma once
// Number text as the C# runtime writes it in the invariant culture: standard
// formats (D E F G N P R X; no currency) and custom patterns. Rounding uses the
// exact decimal value of the binary number, half away from zero. A bad format
// is an error value; the overloads without a format cannot fail. A negative
// real that rounds to zero keeps its minus with a one-section pattern ("-0"),
// and shows as the first section's plain zero when a negative section exists.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Result.h"

namespace platform {

// Integers that format as numbers (bool and character types do not).
template <class T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

namespace detail {
// magnitude = |value|, bits = the two's-complement pattern (for X), width in bits.
Result<std::string> FormatInteger(bool negative, uint64_t magnitude, uint64_t bits, int width, std::string_view format);
}  // namespace detail

// Shortest text that parses back to the same value: 0.1 -> "0.1",
// 1e21 -> "1E+21", 1.5e-7 -> "1.5E-07", -0.0 -> "-0", NaN -> "NaN",
// infinities "Infinity"/"-Infinity". Exponent form when the decimal exponent
// is below -5 or at least max(digits, 17) for double (9 for float).
std::string ToString(double value);
std::string ToString(float value);  // shortest text for the float: 0.1f -> "0.1"
Result<std::string> ToString(double value, std::string_view format);
Result<std::string> ToString(float value, std::string_view format);

template <FormattableInteger T>
Result<std::string> ToString(T value, std::string_view format) {
  using U = std::make_unsigned_t<T>;
  bool negative = value < 0;
  U bits = static_cast<U>(value);
  uint64_t magnitude =
      negative ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
  return detail::FormatInteger(negative, magnitude, static_cast<uint64_t>(bits), static_cast<int>(sizeof(T) * 8),
                               format);
}

template <FormattableInteger T>
std::string ToString(T value) {
  return ToString(value, std::string_view{}).value();
}

// Math.Round(value, digits) with midpoints to even, and with midpoints away
// from zero; both scale by 10^digits first, like C#. digits is clamped to 0..15.
double RoundHalfToEven(double value, int digits = 0);
double RoundAwayFromZero(double value, int digits = 0);

// The double nearest to the float's shortest decimal text (0.1f -> 0.1).
double FloatToDouble(float value);

}  // namespace platform
