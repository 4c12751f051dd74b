#pragma once
// Invariant number and bool parsing like the C# Parse methods: surrounding
// white space and a leading '+' or '-' allowed, no group separators, and
// std::nullopt for bad text or an integer out of range.
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Decimal digits only; unsigned types take "-0" but no other negative value.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUInt64(std::string_view text);
std::optional<uint8_t> ParseByte(std::string_view text);

// Decimal and exponent forms ("1.5", ".5", "5.", "-1e3"), and "Infinity",
// "-Infinity", "NaN" in any case. Rounded to nearest; a magnitude beyond the
// type's range gives an infinity and one below it gives zero, like modern C#.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "True" or "False" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace platform
